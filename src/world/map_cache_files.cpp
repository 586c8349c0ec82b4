/*
 * Saves map tables as JSON and reads them back, refusing a file whose content contradicts itself.
 * Writing turns a table into JSON through its field declarations and replaces the file in one go.
 * Reading runs in stages, each relying on the one before: parse to a JSON object, fill the table
 * from its fields, then compare the records with their keys and with each other where the table
 * has such rules.
 */
#include "world/map_cache_files.h"

#include <fstream>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/cache_fields.h"
#include "core/field_json.h"
#include "core/place_records.h"
#include "core/world_tables.h"

namespace velmora {

namespace {

void write_json(const FieldJson& json, const std::filesystem::path& file) {
  write_file_atomically(file, json.dump() + '\n');
}

FieldJson read_json(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  try {
    FieldJson json = FieldJson::parse(in);
    // This error is thrown inside the try but is not a JSON library exception, so the catch below
    // lets it through with its own wording.
    if (!json.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
    return json;
  } catch (const FieldJson::exception& error) {
    throw std::runtime_error(file.string() + ": not valid JSON (" + error.what() + ")");
  }
}

// The whole table through the records' field declarations; any fault names the file.
template <class Table>
Table read_table(const std::filesystem::path& file) {
  const FieldJson json = read_json(file);
  Table table;
  try {
    // A field error knows nothing of the file, so it is rethrown with the file's name in front.
    from_field_json(json, table);
  } catch (const FieldError& error) {
    throw std::runtime_error(file.string() + ": damaged cache file (" + error.what() + ")");
  }
  return table;
}

[[noreturn]] void damaged_cache(const std::filesystem::path& file, const std::string& problem) {
  throw std::runtime_error(file.string() + ": damaged cache file (" + problem + ")");
}

}  // namespace

void write_scene_data(const OrderedMap<std::string, Scene>& scenes, const std::filesystem::path& file) {
  write_json(to_field_json(scenes), file);
}

OrderedMap<std::string, Scene> read_scene_data(const std::filesystem::path& file) {
  auto scenes = read_table<OrderedMap<std::string, Scene>>(file);
  for (const auto& [path, scene] : scenes) {
    // Each path is stored twice, as the key and inside the record. Code may reach a scene by
    // either, so a key "1/3" holding a scene that calls itself "1/4" is refused.
    if (scene.scene_path != path) damaged_cache(file, "scene \"" + path + "\" names another path");
    // The file keeps the scenes only; who stands where belongs to a game, not to the map.
    if (!scene.character_list.empty()) damaged_cache(file, "scene \"" + path + "\" lists characters");
  }
  return scenes;
}

void write_map_data(const OrderedMap<std::string, Map>& maps, const std::filesystem::path& file) {
  write_json(to_field_json(maps), file);
}

OrderedMap<std::string, Map> read_map_data(const std::filesystem::path& file) {
  auto maps = read_table<OrderedMap<std::string, Map>>(file);
  for (const auto& [path, map] : maps) {
    if (map.map_path != path) damaged_cache(file, "map \"" + path + "\" names another path");
    // Zero minutes is accepted; only a negative time is refused.
    for (const auto& [node, exits] : map.path_edge)
      for (const auto& [next, minutes] : exits)
        if (minutes < 0) damaged_cache(file, "map \"" + path + "\": negative minutes from \"" + node + "\"");
    // A route's steps and times are parallel lists, matched by position. Three steps with two
    // times would leave the last step without a duration, so unequal lengths are refused; two
    // empty lists pass.
    for (const auto& [start, targets] : map.sorted_path)
      for (const auto& [target, route] : targets)
        if (route.path.size() != route.time.size())
          damaged_cache(file, "map \"" + path + "\": route from \"" + start + "\" to \"" + target +
                            "\" has " + std::to_string(route.path.size()) + " steps but " +
                            std::to_string(route.time.size()) + " times");
  }
  return maps;
}

void write_place_data(const PlaceIndex& places, const std::filesystem::path& file) {
  write_json(to_field_json(places), file);
}

// Only the parsing and field stages apply to the place index; it is not compared with the scene
// table.
PlaceIndex read_place_data(const std::filesystem::path& file) { return read_table<PlaceIndex>(file); }

}  // namespace velmora
