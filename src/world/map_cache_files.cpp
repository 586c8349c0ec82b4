#include "world/map_cache_files.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "world/atomic_file.h"

namespace velmora {

using nlohmann::ordered_json;

namespace {

void write_json(const ordered_json& json, const std::filesystem::path& file) {
  AtomicFileWriter writer(file);
  writer.stream() << json.dump() << '\n';
  writer.commit();
}

ordered_json read_json(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  try {
    ordered_json json = ordered_json::parse(in);
    if (!json.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
    return json;
  } catch (const ordered_json::exception& error) {
    throw std::runtime_error(file.string() + ": not valid JSON (" + error.what() + ")");
  }
}

// Runs `body`, turning a JSON type or key error into one line naming the file.
template <class Body>
auto guarded(const std::filesystem::path& file, Body body) {
  try {
    return body();
  } catch (const ordered_json::exception& error) {
    throw std::runtime_error(file.string() + ": malformed cache file (" + error.what() + ")");
  }
}

}  // namespace

void write_scene_data(const OrderedMap<std::string, Scene>& scenes, const std::filesystem::path& file) {
  ordered_json json = ordered_json::object();
  for (const auto& [path, scene] : scenes)
    json[path] = {{"scene_path", scene.scene_path},
                  {"scene_name", scene.scene_name},
                  {"in_door", scene.in_door},
                  {"scene_tag", scene.scene_tag}};
  write_json(json, file);
}

OrderedMap<std::string, Scene> read_scene_data(const std::filesystem::path& file) {
  ordered_json json = read_json(file);
  return guarded(file, [&] {
    OrderedMap<std::string, Scene> scenes;
    for (const auto& [path, value] : json.items()) {
      Scene scene;
      scene.scene_path = value.at("scene_path").get<std::string>();
      scene.scene_name = value.at("scene_name").get<std::string>();
      scene.in_door = value.at("in_door").get<bool>();
      scene.scene_tag = value.at("scene_tag").get<std::string>();
      scenes[path] = std::move(scene);
    }
    return scenes;
  });
}

void write_map_data(const OrderedMap<std::string, Map>& maps, const std::filesystem::path& file) {
  ordered_json json = ordered_json::object();
  for (const auto& [path, map] : maps) {
    ordered_json edges = ordered_json::object();
    for (const auto& [node, exits] : map.path_edge) {
      ordered_json node_exits = ordered_json::object();
      for (const auto& [next, minutes] : exits) node_exits[next] = minutes;
      edges[node] = std::move(node_exits);
    }
    ordered_json lines = ordered_json::array();
    for (const MapDrawLine& line : map.map_draw.draw_text) {
      ordered_json pieces = ordered_json::array();
      for (const MapDrawText& piece : line.draw_list) pieces.push_back(ordered_json::array({piece.text, piece.is_button}));
      lines.push_back(ordered_json::array({line.width, std::move(pieces)}));
    }
    ordered_json routes = ordered_json::object();
    for (const auto& [start, targets] : map.sorted_path) {
      ordered_json start_routes = ordered_json::object();
      for (const auto& [target, route] : targets) start_routes[target] = ordered_json::array({route.path, route.time});
      routes[start] = std::move(start_routes);
    }
    json[path] = {{"map_path", map.map_path},
                  {"map_name", map.map_name},
                  {"path_edge", std::move(edges)},
                  {"map_draw", std::move(lines)},
                  {"sorted_path", std::move(routes)}};
  }
  write_json(json, file);
}

OrderedMap<std::string, Map> read_map_data(const std::filesystem::path& file) {
  ordered_json json = read_json(file);
  return guarded(file, [&] {
    OrderedMap<std::string, Map> maps;
    for (const auto& [path, value] : json.items()) {
      Map map;
      map.map_path = value.at("map_path").get<std::string>();
      map.map_name = value.at("map_name").get<std::string>();
      for (const auto& [node, exits] : value.at("path_edge").items()) {
        auto& node_exits = map.path_edge[node];
        for (const auto& [next, minutes] : exits.items()) node_exits[next] = minutes.get<int>();
      }
      for (const auto& line_json : value.at("map_draw")) {
        MapDrawLine line;
        line.width = line_json.at(0).get<int>();
        for (const auto& piece : line_json.at(1))
          line.draw_list.push_back({piece.at(0).get<std::string>(), piece.at(1).get<int>()});
        map.map_draw.draw_text.push_back(std::move(line));
      }
      for (const auto& [start, targets] : value.at("sorted_path").items()) {
        auto& start_routes = map.sorted_path[start];
        for (const auto& [target, route] : targets.items())
          start_routes[target] = TargetPath{route.at(0).get<std::vector<std::string>>(),
                                            route.at(1).get<std::vector<int>>()};
      }
      maps[path] = std::move(map);
    }
    return maps;
  });
}

void write_place_data(const PlaceIndex& places, const std::filesystem::path& file) {
  ordered_json json = ordered_json::object();
  for (const auto& [tag, paths] : places) json[tag] = paths;
  write_json(json, file);
}

PlaceIndex read_place_data(const std::filesystem::path& file) {
  ordered_json json = read_json(file);
  return guarded(file, [&] {
    PlaceIndex places;
    for (const auto& [tag, paths] : json.items()) places[tag] = paths.get<std::vector<std::string>>();
    return places;
  });
}

}  // namespace velmora
