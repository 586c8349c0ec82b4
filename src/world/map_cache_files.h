#pragma once
// The scene table, the map table and the place index as cache files. JSON with member order
// kept, so a table read back iterates exactly as the one that was written.
#include <filesystem>

#include "core/world_fwd.h"
#include "world/map_loader.h"

namespace velmora {

void write_scene_data(const OrderedMap<std::string, Scene>& scenes, const std::filesystem::path& file);
void write_map_data(const OrderedMap<std::string, Map>& maps, const std::filesystem::path& file);
void write_place_data(const PlaceIndex& places, const std::filesystem::path& file);

// Each throws std::runtime_error naming the file when it is missing or malformed.
OrderedMap<std::string, Scene> read_scene_data(const std::filesystem::path& file);
OrderedMap<std::string, Map> read_map_data(const std::filesystem::path& file);
PlaceIndex read_place_data(const std::filesystem::path& file);

}  // namespace velmora
