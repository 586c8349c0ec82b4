/*
 * Fills the scene table, map table, place index and navigation tables by one of two ways. When all
 * five cache files exist and no file of the map tree is newer, they are read into local tables,
 * checked against each other and only then moved into the process-wide ones. Otherwise, or when
 * that reading throws, the folder tree is walked, each Scene and Map file is parsed, and the
 * caches are written from the result. A scene or map takes its path from the folder it lies in, so
 * that path text is the key that ties the tables together.
 */
#include "world/map_loader.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "core/catalogue.h"
#include "core/json_file.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "world/map_cache_files.h"
#include "world/map_drawing.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"
#include "world/route_search.h"

namespace velmora {

namespace fs = std::filesystem;

// Constructed at the first call and shared by the whole process. The reference is mutable: both
// the cache load and the rebuild replace its content through it.
PlaceIndex& place_data() {
  static PlaceIndex places;
  return places;
}

// Only the first two pieces count, so "Scene.json" and "Scene.json.bak" both match kind "Scene",
// while "Scene.jsonx" does not. A name without a dot fails at once, which keeps the drawing file
// "Map" from being parsed as a map.
bool is_map_file_name(const std::string& name, const std::string& kind) {
  std::size_t dot = name.find('.');
  if (dot == std::string::npos || name.substr(0, dot) != kind) return false;
  std::size_t next_dot = name.find('.', dot + 1);
  return name.substr(dot + 1, next_dot == std::string::npos ? std::string::npos : next_dot - dot - 1) == "json";
}

namespace {

[[noreturn]] void fail(const fs::path& file, const std::string& problem) {
  throw std::runtime_error(file.string() + ": " + problem);
}

// The ordered JSON type keeps members as the file lists them, so read_path_edge meets the nodes in
// file order.
nlohmann::ordered_json read_object(const std::string& text, const fs::path& file) {
  nlohmann::ordered_json json = parse_json_text(text, file);
  if (!json.is_object()) fail(file, "not a JSON object");
  return json;
}

// A missing member and one of another type each get their own message; empty text is accepted.
std::string text_member(const fs::path& file, const nlohmann::ordered_json& json, const char* key) {
  auto it = json.find(key);
  if (it == json.end()) fail(file, std::string("missing \"") + key + "\"");
  if (!it->is_string()) fail(file, std::string("\"") + key + "\" must be text");
  return it->get<std::string>();
}

// Binary mode keeps the bytes as stored. A leading UTF-8 byte order mark is cut off, since in a
// drawing it would otherwise count as part of the first label.
std::string read_text_file(const fs::path& file, const char* problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail(file, problem);
  std::ostringstream text;
  text << in.rdbuf();
  std::string content = text.str();
  if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
  return content;
}

PathEdge read_path_edge(const fs::path& file, const nlohmann::ordered_json& json) {
  auto it = json.find("PathEdge");
  if (it == json.end()) fail(file, "missing \"PathEdge\"");
  if (!it->is_object()) fail(file, "\"PathEdge\" must be an object");
  PathEdge edges;
  for (const auto& [node, exits] : it->items()) {
    if (!exits.is_object()) fail(file, "exits of node \"" + node + "\" must be an object");
    // Creates the node's entry before its exits are read, so a node with an empty exits object is
    // still a node of the map. check_cache_agreement and get_scene_list_for_map depend on such
    // entries.
    auto& node_exits = edges[node];
    for (const auto& [next, minutes] : exits.items()) {
      // Checked as the JSON holds it, before any narrowing: 4294967295 must not become -1 on
      // the way in, where the route search would circle a negative loop for ever.
      const bool in_range =
          minutes.is_number_unsigned()  ? minutes.get<unsigned long long>() <= kMaxWalkMinutes
          : minutes.is_number_integer() ? minutes.get<long long>() >= 0 && minutes.get<long long>() <= kMaxWalkMinutes
                                        : false;
      // With the limit of 1440, the values 0 and 1440 pass, while 1441, -1, 2.5 and the text "5"
      // are refused.
      if (!in_range)
        fail(file, "minutes from \"" + node + "\" to \"" + next + "\" must be a whole number >= 0 and at most " +
                       std::to_string(kMaxWalkMinutes) + ", not " + minutes.dump());
      // The value is at most 1440 by now, so the conversion to int loses nothing.
      node_exits[next] = minutes.get<int>();
    }
  }
  return edges;
}

void load_scene(Cache& cache, PlaceIndex& places, const fs::path& file, const fs::path& map_root) {
  Scene scene = read_scene_text(read_text_file(file, "the scene file is unreadable"), file, map_root);
  // Paths of one tag pile up in walk order, because this appends and never looks for an existing
  // entry. build_cache_files clears the index before the walk for that reason.
  places[scene.scene_tag].push_back(scene.scene_path);
  std::string key = scene.scene_path;
  scene_data(cache)[key] = std::move(scene);
}

// The drawing lies beside the JSON file under the bare name "Map". It is required: without it the
// load throws before the JSON is even opened.
void load_map(Cache& cache, const fs::path& file, const fs::path& map_root) {
  const fs::path drawing = file.parent_path() / "Map";
  std::string drawing_text = read_text_file(drawing, "the map's drawing is missing or unreadable");
  Map map = read_map_text(read_text_file(file, "the map file is unreadable"), drawing_text, file, map_root);
  std::string key = map.map_path;
  map_data(cache)[key] = std::move(map);
}

// The three small cache files must describe one map tree before anything is sized from them:
// each scene hangs below a map that lists it as a node, and the place index names only scenes.
// The navigation tables are then read against this validated scene list.
void check_cache_agreement(const OrderedMap<std::string, Scene>& scenes,
                           const OrderedMap<std::string, Map>& maps, const PlaceIndex& places,
                           const fs::path& data_dir) {
  const fs::path scene_file = data_dir / kSceneDataFile;
  if (scenes.empty()) fail(scene_file, "damaged cache file (no scenes)");
  if (!maps.contains("")) fail(data_dir / kMapDataFile, "damaged cache file (no root map)");
  for (const auto& [path, scene] : scenes) {
    const ScenePath components = get_map_system_path_for_str(path);
    // Must come before the parent is formed: an empty list has no last element to cut off or to
    // look up as a node.
    if (components.empty()) fail(scene_file, "damaged cache file (a scene without a path)");
    // For "a/b/0" the parent is "a/b" and the node is "0", so map "a/b" must exist and list "0" in
    // its path_edge.
    const ScenePath parent(components.begin(), components.end() - 1);
    const auto map = maps.find(get_map_system_path_str(parent));
    if (map == maps.end() || !map->second.path_edge.contains(components.back()))
      fail(scene_file, "damaged cache file (scene \"" + path + "\" is in no map of " +
                           std::string(kMapDataFile) + ")");
  }
  for (const auto& [tag, paths] : places)
    for (const auto& path : paths)
      if (!scenes.contains(path))
        fail(data_dir / kPlaceDataFile, "damaged cache file (unknown scene \"" + path + "\")");
}

void load_cache_files(Cache& cache, const fs::path& data_dir) {
  auto scenes = read_scene_data(data_dir / kSceneDataFile);
  auto maps = read_map_data(data_dir / kMapDataFile);
  auto places = read_place_data(data_dir / kPlaceDataFile);
  check_cache_agreement(scenes, maps, places, data_dir);
  // Scene paths in table order, given to both navigation readers. They are copied here because the
  // scene table is moved away further down.
  std::vector<std::string> keys;
  keys.reserve(scenes.size());
  for (const auto& [path, scene] : scenes) keys.push_back(path);
  // Read into fresh tables: a file that fails half-way leaves the process-wide ones untouched.
  SceneMoveTimeTable move_time;
  ScenePathEdgeTable path_edge;
  read_scene_move_time(data_dir / kMoveTimeFile, keys, move_time);
  read_scene_path_edge(data_dir / kScenePathFile, keys, path_edge);
  scene_data(cache) = std::move(scenes);
  map_data(cache) = std::move(maps);
  place_data() = std::move(places);
  scene_move_time() = std::move(move_time);
  scene_path_edge() = std::move(path_edge);
}

// Unlike the cache load, this empties the live tables first, so an exception on the way leaves
// them partly filled. The cache files are written only after the whole walk has succeeded, so a
// broken map file does not replace any of them.
void build_cache_files(Cache& cache, const fs::path& map_data_dir, const fs::path& data_dir) {
  fs::path map_root = map_data_dir / "map";
  if (!fs::is_directory(map_root)) fail(map_root, "the map folder is missing");
  scene_data(cache).clear();
  map_data(cache).clear();
  place_data().clear();
  load_dir_now(cache, place_data(), map_root, map_root);
  // A Map.json directly in the map folder gets the empty path, hence the empty key for the root
  // map.
  if (map_data(cache).count("") == 0) fail(map_root / "Map.json", "the root map is missing");
  write_map_data(map_data(cache), data_dir / kMapDataFile);
  write_scene_data(scene_data(cache), data_dir / kSceneDataFile);
  write_place_data(place_data(), data_dir / kPlaceDataFile);
  init_scene_edge_path_data(cache, data_dir / kScenePathFile);
  init_move_time_data(data_dir / kMoveTimeFile);
}

}  // namespace

// The path comes from the folder alone: a Scene.json in a/0 below map_root becomes "a/0", whatever
// the JSON says.
Scene read_scene_text(const std::string& json_text, const fs::path& file, const fs::path& map_root) {
  nlohmann::ordered_json json = read_object(json_text, file);
  Scene scene;
  scene.scene_path = get_map_system_path_str(get_map_system_path_for_path(file, map_root));
  scene.scene_name = _(text_member(file, json, "SceneName"));
  // Exactly "In" means indoors; any other text, "in" included, counts as outdoors.
  scene.in_door = text_member(file, json, "InOutDoor") == "In";
  scene.scene_tag = text_member(file, json, "SceneTag");
  return scene;
}

Map read_map_text(const std::string& json_text, const std::string& drawing_text, const fs::path& file,
                  const fs::path& map_root) {
  Map map;
  map.map_path = get_map_system_path_str(get_map_system_path_for_path(file, map_root));
  map.map_draw = get_print_map_data(drawing_text);
  nlohmann::ordered_json json = read_object(json_text, file);
  map.map_name = _(text_member(file, json, "MapName"));
  map.path_edge = read_path_edge(file, json);
  // Needs path_edge filled, since the routes are derived from it. get_path_finding later only
  // looks them up here.
  map.sorted_path = get_sorted_map_path_data(map.path_edge);
  return map;
}

// Recurses with map_root unchanged, so paths stay relative to the top of the tree at any depth.
// The first broken file throws and ends the whole walk.
void load_dir_now(Cache& cache, PlaceIndex& places, const fs::path& folder, const fs::path& map_root) {
  // Entries in name order, not the file system's own order, so that every machine walks the
  // tree alike: the scene table, the place index and the navigation tables follow this order.
  std::vector<fs::directory_entry> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry);
  // Names compare as text, not as numbers: "0", "10", "2", then "Map.json". Folders named with
  // digits are therefore loaded before the map that contains them.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.path().filename().string() < b.path().filename().string();
  });
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      load_dir_now(cache, places, entry.path(), map_root);
    } else if (is_map_file_name(name, "Scene")) {
      load_scene(cache, places, entry.path(), map_root);
    } else if (is_map_file_name(name, "Map")) {
      // Other files are passed over, including the drawing, which load_map opens itself.
      load_map(cache, entry.path(), map_root);
    }
  }
}

void init_map_data(Cache& cache, const fs::path& data_dir) { init_map_data(cache, data_dir, data_dir); }

namespace {

// Whether a file of the map folder was written after the oldest cache file: the caches were
// built from an older town (an update of the game, an edited map) and would keep showing it.
bool map_folder_newer(const fs::path& map_root, const fs::path& data_dir) {
  // The calls here report through an error code instead of throwing. Without a map folder there is
  // nothing to compare, so the caches count as current.
  std::error_code error;
  if (!fs::is_directory(map_root, error)) return false;
  // Starts at the largest time so that the first file replaces it. A failed time query yields the
  // smallest time, which makes practically any map file look newer and leads to a rebuild.
  fs::file_time_type oldest = fs::file_time_type::max();
  for (const char* name : {kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile, kMoveTimeFile})
    oldest = std::min(oldest, fs::last_write_time(data_dir / name, error));
  // The comparison is strict, so a map file with the same time as the oldest cache is not newer. A
  // folder that cannot be read ends the scan, leaving the answer at false.
  for (auto entry = fs::recursive_directory_iterator(map_root, error); !error && entry != fs::recursive_directory_iterator();
       entry.increment(error))
    if (entry->is_regular_file(error) && entry->last_write_time(error) > oldest) return true;
  return false;
}

}  // namespace

// The first folder holds the map tree and the second the cache files, so data_dir here is what the
// header calls cache_dir.
void init_map_data(Cache& cache, const fs::path& map_data_dir, const fs::path& data_dir) {
  bool all_cached = true;
  for (const char* name : {kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile, kMoveTimeFile})
    all_cached = all_cached && fs::exists(data_dir / name);
  // Asked only when all five files exist, because the age of a missing file means nothing.
  if (all_cached && map_folder_newer(map_data_dir / "map", data_dir)) all_cached = false;
  if (all_cached) {
    try {
      load_cache_files(cache, data_dir);
      return;
    } catch (const std::exception& error) {
      // A cache that cannot be read for any reason (damaged, truncated, absurdly large) is only
      // a lost shortcut: say so and rebuild it from data/map.
      std::cout << error.what() << "  (rebuilding the map caches)" << std::endl;
    }
  }
  // Outside the try block on purpose: a fault in the map tree has no further fallback and must
  // reach the caller.
  build_cache_files(cache, map_data_dir, data_dir);
}

// The relative path is resolved against the working folder at the time of the call.
void init_map_data() { init_map_data(cache(), "data"); }

}  // namespace velmora
