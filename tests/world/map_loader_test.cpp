#include <gtest/gtest.h>

#include "world/map_fixture.h"
#include "world/map_loader.h"
#include "world/navigation_tables.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::vector<std::string> keys(const OrderedMap<std::string, Scene>& scenes) {
  std::vector<std::string> result;
  for (const auto& [path, scene] : scenes) result.push_back(path);
  return result;
}

TEST(MapLoader, WalksDepthFirstInNameOrderAndIndexesTags) {
  TempDir dir;
  test::write_small_town(dir.path() / "map");
  Cache cache;
  PlaceIndex places;
  load_dir_now(cache, places, dir.path() / "map", dir.path() / "map");

  // Folder names sort as text: "13" comes before "2".
  EXPECT_EQ(keys(cache.scene_data),
            (std::vector<std::string>{"0", "1/0", "1/1", "1/2", "13/0", "13/2/0", "13/2/5", "2"}));
  EXPECT_EQ(places.at("Square"), (std::vector<std::string>{"1/2", "2"}));
  EXPECT_EQ(places.at("Classroom_1"), (std::vector<std::string>{"1/1"}));

  const Scene& gate = cache.scene_data.at("0");
  EXPECT_EQ(gate.scene_name, "校门");
  EXPECT_FALSE(gate.in_door);
  EXPECT_TRUE(cache.scene_data.at("1/1").in_door);

  ASSERT_EQ(cache.map_data.count(""), 1u);
  const Map& root = cache.map_data.at("");
  EXPECT_EQ(root.map_name, "小镇");
  EXPECT_EQ(root.path_edge.at("13").at("2"), 3);
  EXPECT_EQ(root.map_draw.draw_text.size(), 3u);  // title, buttons, empty last line
  EXPECT_EQ(root.sorted_path.at("0").at("13").path, (std::vector<std::string>{"1", "13"}));
  EXPECT_EQ(cache.map_data.at("13/2").map_path, "13/2");
}

TEST(MapLoader, TakesOnlySceneAndMapJsonFilesByTheirFirstTwoNamePieces) {
  EXPECT_TRUE(is_map_file_name("Scene.json", "Scene"));
  EXPECT_TRUE(is_map_file_name("Scene.json.old", "Scene"));
  EXPECT_TRUE(is_map_file_name("Map.json", "Map"));
  EXPECT_FALSE(is_map_file_name("Map", "Map"));
  EXPECT_FALSE(is_map_file_name("Scene.txt", "Scene"));
  EXPECT_FALSE(is_map_file_name("OldScene.json", "Scene"));
  EXPECT_FALSE(is_map_file_name("Scene.jsonx", "Scene"));
}

// Everything init_map_data fills, compared table by table.
void expect_same_world(const Cache& a, const Cache& b) {
  ASSERT_EQ(keys(a.scene_data), keys(b.scene_data));
  for (const auto& [path, scene] : a.scene_data) {
    const Scene& other = b.scene_data.at(path);
    EXPECT_EQ(scene.scene_path, other.scene_path);
    EXPECT_EQ(scene.scene_name, other.scene_name);
    EXPECT_EQ(scene.in_door, other.in_door);
    EXPECT_EQ(scene.scene_tag, other.scene_tag);
  }
  ASSERT_EQ(a.map_data.size(), b.map_data.size());
  auto other_map = b.map_data.begin();
  for (const auto& [path, map] : a.map_data) {
    ASSERT_EQ(path, other_map->first);
    const Map& other = other_map->second;
    EXPECT_EQ(map.map_name, other.map_name);
    EXPECT_EQ(map.path_edge, other.path_edge);
    ASSERT_EQ(map.map_draw.draw_text.size(), other.map_draw.draw_text.size());
    for (std::size_t i = 0; i < map.map_draw.draw_text.size(); ++i) {
      const auto& line = map.map_draw.draw_text[i];
      const auto& other_line = other.map_draw.draw_text[i];
      EXPECT_EQ(line.width, other_line.width);
      ASSERT_EQ(line.draw_list.size(), other_line.draw_list.size());
      for (std::size_t j = 0; j < line.draw_list.size(); ++j) {
        EXPECT_EQ(line.draw_list[j].text, other_line.draw_list[j].text);
        EXPECT_EQ(line.draw_list[j].is_button, other_line.draw_list[j].is_button);
      }
    }
    ASSERT_EQ(map.sorted_path.size(), other.sorted_path.size());
    for (const auto& [start, targets] : map.sorted_path)
      for (const auto& [target, route] : targets) {
        EXPECT_EQ(route.path, other.sorted_path.at(start).at(target).path);
        EXPECT_EQ(route.time, other.sorted_path.at(start).at(target).time);
      }
    ++other_map;
  }
}

class MapCacheFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    test::write_small_town(dir_.path() / "map");
    init_map_data(built_, dir_.path());
    built_places_ = place_data();
  }
  TempDir dir_;
  Cache built_;
  PlaceIndex built_places_;
};

TEST_F(MapCacheFiles, AreReusedAndGiveBackTheSameTables) {
  for (const char* name : {kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile, kMoveTimeFile})
    EXPECT_TRUE(fs::exists(dir_.path() / name)) << name;
  auto step = scene_path_edge().find("2", "13/2/5");
  auto total = scene_move_time().find("0", "13/2/5");

  // Without the map folder only the cache files can give the tables back.
  fs::remove_all(dir_.path() / "map");
  place_data().clear();
  Cache loaded;
  init_map_data(loaded, dir_.path());
  expect_same_world(built_, loaded);
  EXPECT_EQ(place_data(), built_places_);
  EXPECT_EQ(scene_path_edge().find("2", "13/2/5"), step);
  EXPECT_EQ(scene_move_time().find("0", "13/2/5"), total);
}

class MapCacheRebuild : public MapCacheFiles, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapCacheRebuild, RemovingAnyOneFileRewalksTheMapFolder) {
  fs::remove(dir_.path() / GetParam());
  test::write_scene(dir_.path() / "map" / "2", "新广场", "Square", "Out");
  Cache rebuilt;
  init_map_data(rebuilt, dir_.path());
  EXPECT_EQ(rebuilt.scene_data.at("2").scene_name, "新广场");
  for (const char* name : {kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile, kMoveTimeFile})
    EXPECT_TRUE(fs::exists(dir_.path() / name)) << name;
  // The rewritten files are the ones a later start loads.
  Cache loaded;
  init_map_data(loaded, dir_.path());
  EXPECT_EQ(loaded.scene_data.at("2").scene_name, "新广场");
}

INSTANTIATE_TEST_SUITE_P(EachFile, MapCacheRebuild,
                         ::testing::Values(kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile,
                                           kMoveTimeFile),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MapCacheFiles, DamagedCacheFileIsRebuiltNotTrustedBlindly) {
  test::write_text(dir_.path() / kMapDataFile, "{\"\": {\"map_name\": 3");
  test::write_text(dir_.path() / kScenePathFile, "{\"nowhere\": {}}");
  Cache rebuilt;
  init_map_data(rebuilt, dir_.path());
  expect_same_world(built_, rebuilt);
  EXPECT_TRUE(scene_path_edge().find("2", "13/2/5").has_value());
}

TEST(MapLoaderErrors, NameTheBrokenFile) {
  struct Case {
    const char* name;
    fs::path file;
    std::string content;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"invalid json", "2/Scene.json", "{\"SceneName\": ", "2/Scene.json: not a JSON object"},
      {"missing key", "2/Scene.json", "{\"SceneName\": \"a\", \"InOutDoor\": \"In\"}",
       "2/Scene.json: missing \"SceneTag\""},
      {"bad minutes", "1/Map.json", "{\"MapName\": \"m\", \"PathEdge\": {\"0\": {\"1\": \"2\"}}}",
       "1/Map.json: minutes from \"0\" to \"1\" must be a whole number >= 0"},
      // Stored as an int it would wrap to -1, and the route search would circle for ever.
      {"minutes wrapping an int", "1/Map.json",
       "{\"MapName\": \"m\", \"PathEdge\": {\"0\": {\"0\": 4294967295}}}",
       "1/Map.json: minutes from \"0\" to \"0\" must be a whole number >= 0 and at most 1440"},
      {"minutes beyond a day", "1/Map.json", "{\"MapName\": \"m\", \"PathEdge\": {\"0\": {\"1\": 1441}}}",
       "1/Map.json: minutes from \"0\" to \"1\" must be a whole number >= 0 and at most 1440, not 1441"},
      {"number beyond a double", "2/Scene.json", "{\"SceneName\": 1e400}", "2/Scene.json: not a JSON object"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    test::write_small_town(dir.path() / "map");
    test::write_text(dir.path() / "map" / c.file, c.content);
    Cache cache;
    ::testing::internal::CaptureStdout();  // the JSON loader's console line
    try {
      init_map_data(cache, dir.path());
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
    }
    ::testing::internal::GetCapturedStdout();
  }
}

TEST(MapLoaderErrors, MissingDrawingIsNamed) {
  TempDir dir;
  test::write_small_town(dir.path() / "map");
  fs::remove(dir.path() / "map" / "13" / "Map");
  Cache cache;
  try {
    init_map_data(cache, dir.path());
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("13/Map: the map's drawing is missing"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace velmora
