/*
 * Converts map system paths between lists of folder names, slash-joined text and folders on disk,
 * and finds the map or scene a path belongs to. The empty path is the root map. Node "0" is a
 * map's entrance: going down to a scene appends it, and going up through entrances follows it.
 * Functions that take the cache need the scene and map tables to be loaded.
 */
#include "world/map_path.h"

#include <algorithm>
#include <stdexcept>

#include "core/place_records.h"
#include "core/world_tables.h"

namespace velmora {

std::string get_map_system_path_str(const ScenePath& path) {
  // Sized once: this text keys the scene table and is built at nearly every step.
  std::size_t length = path.empty() ? 0 : path.size() - 1;
  // For {"a", "12", "0"} this gives 2 slashes plus 4 characters, the 6 of "a/12/0".
  for (const std::string& part : path) length += part.size();
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i > 0) text += '/';
    text += path[i];
  }
  return text;
}

std::string get_map_system_path_str_for_list(const ScenePath& path) {
  return get_map_system_path_str(path);
}

ScenePath get_map_system_path_for_str(std::string_view path_str) {
  ScenePath path;
  // Empty text must give no names rather than one empty name, so that the root map converts both
  // ways.
  if (path_str.empty()) return path;
  // One allocation for the folder names rather than one per doubling.
  path.reserve(static_cast<std::size_t>(std::count(path_str.begin(), path_str.end(), '/')) + 1);
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path_str.find('/', start);
    path.emplace_back(path_str.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return path;
}

ScenePath get_map_system_path_for_path(const std::filesystem::path& file,
                                       const std::filesystem::path& map_root) {
  ScenePath path;
  // Purely textual, the disk is not consulted. A file directly in map_root yields ".", which the
  // loop drops to leave the empty path.
  std::filesystem::path relative = file.parent_path().lexically_relative(map_root);
  for (const auto& part : relative) {
    std::string name = part.string();
    if (name.empty() || name == ".") continue;
    path.push_back(name);
  }
  return path;
}

bool is_scene_path(const Cache& cache, const ScenePath& path) {
  return scene_data(cache).count(path) > 0;
}

bool is_map_path(const Cache& cache, const ScenePath& path) {
  return map_data(cache).count(path) > 0;
}

// Starts at the parent, so a path that is itself a map gets the map around it. The climb stops at
// the root without checking that it exists.
ScenePath get_map_for_path(const Cache& cache, const ScenePath& path) {
  if (path.empty()) return path;
  ScenePath map_path(path.begin(), path.end() - 1);
  while (!map_path.empty() && !is_map_path(cache, map_path)) map_path.pop_back();
  return map_path;
}

ScenePath get_map_path_for_true(const Cache& cache, const ScenePath& path) {
  if (is_map_path(cache, path)) return path;
  return get_map_for_path(cache, path);
}

ScenePath get_scene_path_for_true(const Cache& cache, const ScenePath& path) {
  ScenePath scene_path = path;
  while (!is_scene_path(cache, scene_path)) {
    if (!is_map_path(cache, scene_path))
      throw std::runtime_error("map data: \"" + get_map_system_path_str(path) +
                               "\" leads to no scene");
    // A map is entered by its entrance, repeatedly if need be: if "a" and "a/0" are both maps, the
    // result is "a/0/0". A path that is neither map nor scene throws above.
    scene_path.push_back("0");
  }
  return scene_path;
}

// For map "a" and scene "a/3/0" the node is "3". The scene path must be longer than the map path,
// or at() throws; that it starts with the map path is not checked.
std::string get_map_scene_id_for_scene_path(const ScenePath& map_path, const ScenePath& scene_path) {
  return scene_path.at(map_path.size());
}

ScenePath get_scene_path_for_map_scene_id(const Cache& cache, const ScenePath& map_path,
                                          const std::string& node) {
  ScenePath path = map_path;
  path.push_back(node);
  return get_scene_path_for_true(cache, path);
}

// The reference points into the scene table and lasts only as long as that entry.
const Scene& get_scene_data_for_map(const Cache& cache, const std::string& map_path_str,
                                    const std::string& node) {
  ScenePath scene_path =
      get_scene_path_for_map_scene_id(cache, get_map_system_path_for_str(map_path_str), node);
  return scene_data(cache).at(get_map_system_path_str(scene_path));
}

std::vector<std::string> get_scene_list_for_map(const Cache& cache, const std::string& map_path_str) {
  std::vector<std::string> nodes;
  for (const auto& [node, exits] : map_data(cache).at(map_path_str).path_edge) nodes.push_back(node);
  return nodes;
}

// Lists the maps above the path, nearest first: "a/b/c/0" with stop "a" gives "a/b/c" and "a/b". A
// stop that is not above the path has no effect.
std::vector<ScenePath> get_map_hierarchy_list_for_scene_path(const ScenePath& path,
                                                             const ScenePath& stop) {
  std::vector<ScenePath> list;
  if (path.empty()) return list;
  ScenePath now(path.begin(), path.end() - 1);
  while (now != stop && !now.empty()) {
    list.push_back(now);
    now.pop_back();
  }
  // The empty stop path (the root) is never listed; any other stop is reached or passed.
  return list;
}

bool is_path_prefix(const ScenePath& prefix, const ScenePath& path) {
  return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// Equal paths count as "subordinate", since a path is a prefix of itself.
std::string judge_scene_affiliation(const ScenePath& a, const ScenePath& b) {
  const ScenePath& shorter = a.size() <= b.size() ? a : b;
  const ScenePath& longer = a.size() <= b.size() ? b : a;
  if (is_path_prefix(shorter, longer)) return "subordinate";
  // Two empty paths have already returned above, so there is a last name to leave out.
  if (a.size() == b.size() && std::equal(a.begin(), a.end() - 1, b.begin())) return "common";
  return "nobelonged";
}

// Folds "nobelonged" into "common", so callers learn only whether one path lies within the other.
std::string judge_scene_is_affiliation(const ScenePath& a, const ScenePath& b) {
  if (judge_scene_affiliation(a, b) == "subordinate" || judge_scene_affiliation(b, a) == "subordinate")
    return "subordinate";
  return "common";
}

ScenePath get_common_map_for_scene_path(const Cache& cache, const ScenePath& a, const ScenePath& b) {
  if (a.size() <= 1 || b.size() <= 1) return {};
  ScenePath common;
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) common.push_back(a[i]);
  // The shared start need not be a map, for example when both paths are the same scene, so it is
  // raised to the nearest map.
  return get_map_path_for_true(cache, common);
}

// Never returns an empty list, which lets difference_map_move take its last element.
std::vector<ScenePath> get_relation_map_list_for_scene_path(const ScenePath& path) {
  if (path.empty()) return {ScenePath{}};
  ScenePath parent(path.begin(), path.end() - 1);
  std::vector<ScenePath> list{parent};
  // Standing on an entrance also counts as standing in the map above: "a/b/0" gives "a/b" and "a".
  // The size test ends the climb below the root, so "a/0" gives only "a".
  if (parent.size() >= 2 && path.back() == "0") {
    std::vector<ScenePath> above = get_relation_map_list_for_scene_path(parent);
    list.insert(list.end(), above.begin(), above.end());
  }
  return list;
}

}  // namespace velmora
