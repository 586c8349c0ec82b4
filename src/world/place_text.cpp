/*
 * Builds display names by looking up each enclosing map and joining the translated names in front
 * of the place's own. Both functions look up the place itself first and return the bare path
 * string if it is unknown.
 */
#include "world/place_text.h"

#include "core/catalogue.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "world/map_path.h"

namespace velmora {

std::string get_scene_path_text(const Cache& cache, const ScenePath& scene_path) {
  const std::string path_str = get_map_system_path_str(scene_path);
  auto scene = scene_data(cache).find(path_str);
  if (scene == scene_data(cache).end()) return path_str;
  std::string text;
  const std::vector<ScenePath> maps = get_map_hierarchy_list_for_scene_path(scene_path, {});
  // The list runs nearest first, so it is walked backwards: "1/3/1" yields maps "1/3" and "1", and
  // the text names "1" before "1/3".
  for (auto map = maps.rbegin(); map != maps.rend(); ++map) {
    auto found = map_data(cache).find(get_map_system_path_str(*map));
    // A map without a record is left out together with its "-".
    if (found != map_data(cache).end()) text += _(found->second.map_name) + "-";
  }
  return text + _(scene->second.scene_name);
}

std::string get_map_path_text(const Cache& cache, const ScenePath& map_path) {
  const std::string path_str = get_map_system_path_str(map_path);
  auto own = map_data(cache).find(path_str);
  if (own == map_data(cache).end()) return path_str;
  std::string text;
  // Every proper prefix of the path names a map that holds this one; the empty prefix is the
  // root map, which place texts leave out.
  for (std::size_t length = 1; length < map_path.size(); ++length) {
    // For "1/3/1" the prefixes are "1" and "1/3"; a path of one element or none has no outer map
    // to name.
    const ScenePath outer(map_path.begin(), map_path.begin() + static_cast<long>(length));
    auto found = map_data(cache).find(get_map_system_path_str(outer));
    if (found != map_data(cache).end()) text += _(found->second.map_name) + "-";
  }
  return text + _(own->second.map_name);
}

}  // namespace velmora
