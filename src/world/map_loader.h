#pragma once
// Reads the folder tree of maps and scenes under data/map into the scene table, the map
// table and the place index, and keeps five cache files in data/ so that later starts skip
// the walk and the route computations.
#include <filesystem>
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

// Scene tag -> scene path strings with that tag, in the order the walk met them. Outside the
// world state: rebuilt or loaded at every start, never saved.
using PlaceIndex = OrderedMap<std::string, std::vector<std::string>>;
PlaceIndex& place_data();

// The five cache files, in the data folder.
inline constexpr const char* kSceneDataFile = "SceneData";
inline constexpr const char* kMapDataFile = "MapData";
inline constexpr const char* kPlaceDataFile = "PlaceData";
inline constexpr const char* kScenePathFile = "ScenePath";
inline constexpr const char* kMoveTimeFile = "MoveTime";

// Fills scene_data(cache), map_data(cache), place_data() and the navigation tables from the
// cache files in `data_dir` when all five exist, else walks `data_dir`/map and rewrites all
// five. A cache file that cannot be read is reported on the console and the caches are
// rebuilt. A broken map file throws std::runtime_error naming it.
void init_map_data(Cache& cache, const std::filesystem::path& data_dir);
// The same with the cache files kept in `cache_dir` (an installed game, whose data folder
// is not the player's to write) and the map tree in `data_dir`/map.
void init_map_data(Cache& cache, const std::filesystem::path& data_dir, const std::filesystem::path& cache_dir);
void init_map_data();  // the process-wide world state and the working folder's data/

// The depth-first walk of one folder, entries in name order.
void load_dir_now(Cache& cache, PlaceIndex& places, const std::filesystem::path& folder,
                  const std::filesystem::path& map_root);

// The longest walk of one PathEdge leg, in minutes (a day). Larger values are refused when
// a map is read, so that no sum of legs along a route can leave the range of an int.
inline constexpr int kMaxWalkMinutes = 24 * 60;

// One Scene.json or Map.json (with the text of its drawing `Map`) as read from `file`, a
// path below `map_root`. Throws std::runtime_error naming `file` for any fault.
Scene read_scene_text(const std::string& json_text, const std::filesystem::path& file,
                      const std::filesystem::path& map_root);
Map read_map_text(const std::string& json_text, const std::string& drawing_text,
                  const std::filesystem::path& file, const std::filesystem::path& map_root);

// Whether a file name is a scene or map file: its dot-separated pieces start with
// "Scene" or "Map" followed by "json".
bool is_map_file_name(const std::string& name, const std::string& kind);

}  // namespace velmora
