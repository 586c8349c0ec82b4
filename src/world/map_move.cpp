/*
 * Works out a single step of a walk. difference_map_move chooses the map in which the step takes
 * place and the node to head for, identical_map_move turns the first leg of that map's route into
 * a scene and its minutes, and get_path_finding fetches the route computed when the map was read.
 */
#include "world/map_move.h"

#include "core/place_records.h"
#include "core/world_tables.h"
#include "world/map_path.h"

namespace velmora {

// A missing route also gives an empty flag, so callers must test for an empty path. An unknown map
// throws, except when both nodes are equal.
std::pair<std::string, TargetPath> get_path_finding(const Cache& cache, const std::string& map_path_str,
                                                    const std::string& start, const std::string& target) {
  if (start == target) return {"End", TargetPath{}};
  const Map& map = map_data(cache).at(map_path_str);
  auto from = map.sorted_path.find(start);
  if (from == map.sorted_path.end()) return {"", TargetPath{}};
  auto to = from->second.find(target);
  if (to == from->second.end()) return {"", TargetPath{}};
  return {"", to->second};
}

MoveStep identical_map_move(const Cache& cache, const ScenePath& map_path, const std::string& start,
                            const std::string& target) {
  MoveStep step;
  auto [end_flag, route] = get_path_finding(cache, get_map_system_path_str(map_path), start, target);
  step.end_flag = end_flag;
  if (end_flag == "End" || route.path.empty()) return step;  // there, or no route at all
  // The node may itself be a map, in which case the step leads to the scene at its entrance.
  step.next_scene = get_scene_path_for_map_scene_id(cache, map_path, route.path.front());
  step.minutes = route.time.front();
  step.route = std::move(route);
  return step;
}

MoveStep difference_map_move(const Cache& cache, const ScenePath& now, const ScenePath& target) {
  // One inside the other only happens with a map path: walk out to the entrance.
  if (is_path_prefix(now, target) || is_path_prefix(target, now)) {
    ScenePath map_path = get_map_for_path(cache, now);
    return identical_map_move(cache, map_path, get_map_scene_id_for_scene_path(map_path, now), "0");
  }
  ScenePath position = now;
  ScenePath top_map = get_relation_map_list_for_scene_path(now).back();
  const std::string node = position.at(top_map.size());
  ScenePath common_map = get_common_map_for_scene_path(cache, now, target);
  // From "a/0" to "b/0" the top map is "a" and the node "0", so the step becomes one from "a" to
  // "b" in the root map.
  if (top_map != common_map && node == "0") {
    // Standing on the entrance of the top map is standing on that map's node one level up.
    position = top_map;
    top_map = get_relation_map_list_for_scene_path(top_map).back();
  }
  if (top_map == common_map)
    return identical_map_move(cache, common_map, position.at(common_map.size()),
                              target.at(common_map.size()));
  // From "a/b/3" to "a/c/1" with common map "a", this heads for node "0" of "a/b".
  return identical_map_move(cache, top_map, position.at(top_map.size()), "0");
}

}  // namespace velmora
