#pragma once
// Small map trees written into temporary folders for the map tests.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "core/place_records.h"
#include "core/world_tables.h"
#include "support/temp_home.h"  // write_text

namespace velmora::test {

class TempDir {
 public:
  TempDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("velmora_world_" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void write_scene(const std::filesystem::path& folder, const std::string& name,
                        const std::string& tag, const std::string& in_out = "In") {
  nlohmann::ordered_json json = {{"SceneName", name}, {"InOutDoor", in_out}, {"SceneTag", tag}};
  write_text(folder / "Scene.json", json.dump());
}

// `edges` is the PathEdge object; the drawing shows every node as a button on one line.
// A node written as {} in an initializer list arrives as null; it means "no exits".
inline void write_map(const std::filesystem::path& folder, const std::string& name,
                      nlohmann::ordered_json edges) {
  for (auto& [node, exits] : edges.items())
    if (exits.is_null()) exits = nlohmann::ordered_json::object();
  nlohmann::ordered_json json = {{"MapName", name}, {"PathEdge", edges}};
  write_text(folder / "Map.json", json.dump());
  std::string drawing = "【" + name + "】\n";
  for (const auto& [node, exits] : edges.items()) drawing += "<mapbutton>" + node + "</mapbutton> ";
  write_text(folder / "Map", drawing + "\n");
}

// The small town used by most tests:
//   root: 0 gate, 1 (map: 0 hall, 1 class, 2 yard), 2 square, 13 (map: 0 lobby,
//   2 (map: 0 corridor, 5 room))
// Walking: 0-1 2 min, 0-2 5 min, 2-13 3 min, 1-13 4 min; inside maps 1 minute per leg.
inline void write_small_town(const std::filesystem::path& map_root) {
  write_map(map_root, "小镇",
            {{"0", {{"1", 2}, {"2", 5}}},
             {"1", {{"0", 2}, {"13", 4}}},
             {"2", {{"0", 5}, {"13", 3}}},
             {"13", {{"2", 3}, {"1", 4}}}});
  write_scene(map_root / "0", "校门", "Gate", "Out");
  write_map(map_root / "1", "教学楼", {{"0", {{"1", 1}, {"2", 1}}}, {"1", {{"0", 1}}}, {"2", {{"0", 1}}}});
  write_scene(map_root / "1" / "0", "大厅", "Corridor");
  write_scene(map_root / "1" / "1", "教室", "Classroom_1");
  write_scene(map_root / "1" / "2", "内院", "Square", "Out");
  write_scene(map_root / "2", "广场", "Square", "Out");
  write_map(map_root / "13", "图书馆", {{"0", {{"2", 1}}}, {"2", {{"0", 1}}}});
  write_scene(map_root / "13" / "0", "大厅", "Library");
  write_map(map_root / "13" / "2", "二楼", {{"0", {{"5", 1}}}, {"5", {{"0", 1}}}});
  write_scene(map_root / "13" / "2" / "0", "走廊", "Corridor");
  write_scene(map_root / "13" / "2" / "5", "书库", "Stacks");
}

}  // namespace velmora::test
