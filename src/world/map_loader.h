#pragma once
// Reads the folder tree of maps and scenes under data/map into the scene table, the map
// table and the place index, and keeps five cache files in data/ so that later starts skip
// the walk and the route computations.
#include <filesystem>
#include <string>
#include <vector>

#include "core/cache.h"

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

// Fills cache.scene_data, cache.map_data, place_data() and the navigation tables from the
// cache files in `data_dir` when all five exist, else walks `data_dir`/map and rewrites all
// five. A cache file that cannot be read is reported on the console and the caches are
// rebuilt. A broken map file throws std::runtime_error naming it.
void init_map_data(Cache& cache, const std::filesystem::path& data_dir);
void init_map_data();  // the process-wide world state and the working folder's data/

// The depth-first walk of one folder, entries in name order.
void load_dir_now(Cache& cache, PlaceIndex& places, const std::filesystem::path& folder,
                  const std::filesystem::path& map_root);

// Whether a file name is a scene or map file: its dot-separated pieces start with
// "Scene" or "Map" followed by "json".
bool is_map_file_name(const std::string& name, const std::string& kind);

}  // namespace velmora
