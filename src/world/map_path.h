#pragma once
// Scene paths and the map tree: converting paths, finding the maps above a scene and the
// scene a map is entered at. A path names a scene or a map by the folder names below the
// map root; its text form joins them with "/" and keys every map and navigation table.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/world_fwd.h"

namespace velmora {

// ["1", "3", "1"] -> "1/3/1"; the root map's empty path gives "".
std::string get_map_system_path_str(const ScenePath& path);
std::string get_map_system_path_str_for_list(const ScenePath& path);
// "1/3/1" -> ["1", "3", "1"]; "" gives the empty path.
ScenePath get_map_system_path_for_str(std::string_view path_str);
// The scene path of the folder that holds `file`, counted from `map_root`.
ScenePath get_map_system_path_for_path(const std::filesystem::path& file,
                                       const std::filesystem::path& map_root);

bool is_scene_path(const Cache& cache, const ScenePath& path);
bool is_map_path(const Cache& cache, const ScenePath& path);

// The nearest map above `path` (searching from the path less its last element); the root
// map is its own ancestor.
ScenePath get_map_for_path(const Cache& cache, const ScenePath& path);
// `path` itself when it names a map, else its nearest ancestor map.
ScenePath get_map_path_for_true(const Cache& cache, const ScenePath& path);
// `path` itself when it names a scene, else the scene its entrances lead to (appending "0"
// until a scene is named). Throws when the chain of entrances ends nowhere.
ScenePath get_scene_path_for_true(const Cache& cache, const ScenePath& path);

// The node of the map `map_path` that holds `scene_path`.
std::string get_map_scene_id_for_scene_path(const ScenePath& map_path, const ScenePath& scene_path);
// The scene that stepping onto node `node` of map `map_path` leads to.
ScenePath get_scene_path_for_map_scene_id(const Cache& cache, const ScenePath& map_path,
                                          const std::string& node);
const Scene& get_scene_data_for_map(const Cache& cache, const std::string& map_path_str,
                                    const std::string& node);
// The node ids of a map, in the order of its path_edge.
std::vector<std::string> get_scene_list_for_map(const Cache& cache, const std::string& map_path_str);

// The ancestors of `path`, nearest first, up to but not including `stop`.
std::vector<ScenePath> get_map_hierarchy_list_for_scene_path(const ScenePath& path,
                                                             const ScenePath& stop);

// "subordinate" when one path is a prefix of the other (equal included), "common" when both
// have the same parent, else "nobelonged".
std::string judge_scene_affiliation(const ScenePath& a, const ScenePath& b);
// "subordinate" when either is a prefix of the other, else "common".
std::string judge_scene_is_affiliation(const ScenePath& a, const ScenePath& b);

// The map in which a walk between two scenes meets: the root when either lies in the root
// map, else the nearest map holding both.
ScenePath get_common_map_for_scene_path(const Cache& cache, const ScenePath& a, const ScenePath& b);
// The maps in which a scene stands directly: its parent, and when it is that parent's
// entrance (and the parent lies two or more levels down) also the maps the parent stands in.
std::vector<ScenePath> get_relation_map_list_for_scene_path(const ScenePath& path);

bool is_path_prefix(const ScenePath& prefix, const ScenePath& path);

}  // namespace velmora
