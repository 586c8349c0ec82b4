/*
 * Checks how a map folder becomes scene, map, place and route tables, and when the cache files
 * beside it may stand in for it. load_dir_now walks the tree; init_map_data takes the folder that
 * holds "map" and either loads the five cache files or reads the map again and rewrites them.
 * Scenes and maps go into the Cache passed in, but places, steps and totals live in shared tables
 * that each later init_map_data replaces. Tests therefore copy those values before they load
 * again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "core/cache.h"
#include "core/cache_fields.h"
#include "core/field_json.h"
#include "world/map_cache_files.h"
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
  // The walk starts at the map root itself, so paths are relative to it and the root map gets the
  // empty key.
  load_dir_now(cache, places, dir.path() / "map", dir.path() / "map");

  // Folder names sort as text: "13" comes before "2".
  EXPECT_EQ(keys(scene_data(cache)),
            (std::vector<std::string>{"0", "1/0", "1/1", "1/2", "13/0", "13/2/0", "13/2/5", "2"}));
  // A tag lists its scenes in the order of the walk, so "1/2" comes before "2".
  EXPECT_EQ(places.at("Square"), (std::vector<std::string>{"1/2", "2"}));
  EXPECT_EQ(places.at("Classroom_1"), (std::vector<std::string>{"1/1"}));

  const Scene& gate = scene_data(cache).at("0");
  EXPECT_EQ(gate.scene_name, "校门");
  EXPECT_FALSE(gate.in_door);
  EXPECT_TRUE(scene_data(cache).at("1/1").in_door);

  // ASSERT, since at("") on the next line would throw if the root map were absent.
  ASSERT_EQ(map_data(cache).count(""), 1u);
  const Map& root = map_data(cache).at("");
  EXPECT_EQ(root.map_name, "小镇");
  EXPECT_EQ(root.path_edge.at("13").at("2"), 3);
  EXPECT_EQ(root.map_draw.draw_text.size(), 3u);  // title, buttons, empty last line
  // By way of 1 the walk takes 2 + 4 = 6 minutes, by way of 2 it takes 5 + 3 = 8, so the first
  // wins. The path leaves out the start and includes the goal.
  EXPECT_EQ(root.sorted_path.at("0").at("13").path, (std::vector<std::string>{"1", "13"}));
  EXPECT_EQ(map_data(cache).at("13/2").map_path, "13/2");
}

TEST(MapLoader, TakesOnlySceneAndMapJsonFilesByTheirFirstTwoNamePieces) {
  EXPECT_TRUE(is_map_file_name("Scene.json", "Scene"));
  // Only the first two pieces between dots count, so a further ending does not matter, while
  // "Scene.jsonx" fails because its second piece is "jsonx".
  EXPECT_TRUE(is_map_file_name("Scene.json.old", "Scene"));
  EXPECT_TRUE(is_map_file_name("Map.json", "Map"));
  // A folder holds both Map.json and the drawing named Map; the drawing has no second piece and
  // must not be read as JSON.
  EXPECT_FALSE(is_map_file_name("Map", "Map"));
  EXPECT_FALSE(is_map_file_name("Scene.txt", "Scene"));
  EXPECT_FALSE(is_map_file_name("OldScene.json", "Scene"));
  EXPECT_FALSE(is_map_file_name("Scene.jsonx", "Scene"));
}

// Everything init_map_data fills, compared through the records' field declarations.
void expect_same_world(const Cache& a, const Cache& b) {
  // Covers only what the Cache holds. Places, steps and totals are shared tables, which the tests
  // compare on their own.
  EXPECT_EQ(to_field_json(scene_data(a)), to_field_json(scene_data(b)));
  EXPECT_EQ(to_field_json(map_data(a)), to_field_json(map_data(b)));
}

// Starts each test with a small town that has been read once, so the five cache files already
// exist and built_ holds the tables they were written from.
class MapCacheFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    test::write_small_town(dir_.path() / "map");
    init_map_data(built_, dir_.path());
    // A copy, because the next init_map_data fills the same shared place table again.
    built_places_ = place_data();
  }
  TempDir dir_;
  Cache built_;
  PlaceIndex built_places_;
};

TEST_F(MapCacheFiles, AreReusedAndGiveBackTheSameTables) {
  for (const char* name : {kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile, kMoveTimeFile})
    EXPECT_TRUE(fs::exists(dir_.path() / name)) << name;
  // Kept as values before the reload, so that they can be held against what the tables give
  // afterwards.
  auto step = scene_path_edge().find("2", "13/2/5");
  auto total = scene_move_time().find("0", "13/2/5");

  // Without the map folder only the cache files can give the tables back.
  fs::remove_all(dir_.path() / "map");
  // Emptied so that the comparison below can succeed only if the places were really loaded from
  // their file.
  place_data().clear();
  Cache loaded;
  init_map_data(loaded, dir_.path());
  expect_same_world(built_, loaded);
  EXPECT_EQ(place_data(), built_places_);
  EXPECT_EQ(scene_path_edge().find("2", "13/2/5"), step);
  EXPECT_EQ(scene_move_time().find("0", "13/2/5"), total);
}

// The base is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class MapCacheRebuild : public MapCacheFiles, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapCacheRebuild, RemovingAnyOneFileRewalksTheMapFolder) {
  // The five files count as one set: with any one gone, the other four may not be used.
  fs::remove(dir_.path() / GetParam());
  // The caches were written while this scene was still called 广场, so the new name can only come
  // from reading the folder again.
  test::write_scene(dir_.path() / "map" / "2", "新广场", "Square", "Out");
  Cache rebuilt;
  init_map_data(rebuilt, dir_.path());
  EXPECT_EQ(scene_data(rebuilt).at("2").scene_name, "新广场");
  // The removed file must be back as well.
  for (const char* name : {kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile, kMoveTimeFile})
    EXPECT_TRUE(fs::exists(dir_.path() / name)) << name;
  // The rewritten files are the ones a later start loads.
  Cache loaded;
  init_map_data(loaded, dir_.path());
  EXPECT_EQ(scene_data(loaded).at("2").scene_name, "新广场");
}

// The file names double as test names, and gtest accepts only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(EachFile, MapCacheRebuild,
                         ::testing::Values(kSceneDataFile, kMapDataFile, kPlaceDataFile, kScenePathFile,
                                           kMoveTimeFile),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MapCacheFiles, AMapFolderChangedSinceTheCachesWereBuiltIsReadAgain) {
  const fs::path scene = dir_.path() / "map" / "2" / "Scene.json";
  // The time set next is taken from the cache file and not from the current clock, so the test
  // needs no waiting.
  test::write_scene(dir_.path() / "map" / "2", "新广场", "Square", "Out");
  // Written a second after the caches, whatever the file system's clock resolution.
  fs::last_write_time(scene, fs::last_write_time(dir_.path() / kMapDataFile) + std::chrono::seconds(1));
  Cache rebuilt;
  init_map_data(rebuilt, dir_.path());
  EXPECT_EQ(scene_data(rebuilt).at("2").scene_name, "新广场");

  // Once the caches are newer than every map file they are loaded, not built again.
  fs::last_write_time(scene, fs::last_write_time(dir_.path() / kMapDataFile) - std::chrono::seconds(1));
  // Taken after the scene file has been set back to a second before the caches, which makes them
  // the newer side.
  const auto cached_at = fs::last_write_time(dir_.path() / kMapDataFile);
  Cache loaded;
  init_map_data(loaded, dir_.path());
  EXPECT_EQ(scene_data(loaded).at("2").scene_name, "新广场");
  // The scene name alone would not tell, as loading and rebuilding both give the new one. A
  // rebuild would have written the file again and moved its time.
  EXPECT_EQ(fs::last_write_time(dir_.path() / kMapDataFile), cached_at) << "loaded, not rebuilt";
}

TEST_F(MapCacheFiles, DamagedCacheFileIsRebuiltNotTrustedBlindly) {
  // One file is broken JSON, cut off in the middle; the other is valid JSON but speaks of a scene
  // that does not exist. Both kinds have to end in a rebuild.
  test::write_text(dir_.path() / kMapDataFile, "{\"\": {\"map_name\": 3");
  test::write_text(dir_.path() / kScenePathFile, "{\"nowhere\": {}}");
  Cache rebuilt;
  init_map_data(rebuilt, dir_.path());
  expect_same_world(built_, rebuilt);
  EXPECT_TRUE(scene_path_edge().find("2", "13/2/5").has_value());
}

// A cache file the game wrote itself but that has been damaged since: whatever is wrong
// with it, the start rebuilds the caches from data/map and never reads numbers it has not
// checked or sizes tables from content it has not validated.
TEST_F(MapCacheFiles, AnyDamageMeansRebuildingNeverUndefinedBehaviour) {
  struct Case {
    const char* name;
    const char* file;
    // Takes the whole text of the good file, so a case can change one spot, cut the text short or
    // replace all of it.
    std::function<std::string(std::string)> damage;  // old content -> new content
  };
  // Builds a damage function that changes the first match. The strings are captured by copy
  // because the function outlives this call. If the pattern is not found the file stays whole and
  // the case would prove nothing, so that counts as a failure.
  auto replace = [](std::string from, std::string to) {
    return [from, to](std::string text) {
      const auto at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
      return text;
    };
  };
  // 25,000 scenes that look right one by one: two all-pairs tables of them would take
  // gigabytes, so they must be refused before anything is sized from them.
  auto many_scenes = [](std::string) {
    // Each record has the right fields and a path equal to its key, so checks on single scenes let
    // it pass. What gives it away is that no map has these scenes.
    FieldJson scenes = FieldJson::object();
    for (int i = 0; i < 25000; ++i) {
      Scene scene;
      scene.scene_path = "9/" + std::to_string(i);
      scenes[scene.scene_path] = to_field_json(scene);
    }
    return scenes.dump();
  };
  // Several of these would slip through a plain conversion. 4294967298 is 2^32 + 2 and wraps to 2
  // in a 32-bit int, the very value that stood there, and 2.5 cut to a whole number is 2 as well.
  // The step given twice has the same content both times, so only looking for the repetition finds
  // it. For the drawing width, the old number is moved to a member "x" so that the text stays
  // valid JSON.
  const std::vector<Case> cases = {
      {"edge minutes 1e300", kMapDataFile, replace("\"path_edge\":{\"0\":{\"1\":2", "\"path_edge\":{\"0\":{\"1\":1e300")},
      {"drawing width 1e300", kMapDataFile, replace("\"width\":", "\"width\":1e300,\"x\":")},
      {"button flag 1e300", kMapDataFile, replace("\"is_button\":1", "\"is_button\":1e300")},
      {"route time 2.5", kMapDataFile, replace("\"time\":[2", "\"time\":[2.5")},
      {"edge minutes beyond int", kMapDataFile, replace("\"path_edge\":{\"0\":{\"1\":2", "\"path_edge\":{\"0\":{\"1\":4294967298")},
      {"scene tag a number", kSceneDataFile, replace("\"scene_tag\":\"Gate\"", "\"scene_tag\":7")},
      {"scene with a foreign member", kSceneDataFile, replace("\"scene_tag\":\"Gate\"", "\"scene_tag\":\"Gate\",\"x\":1")},
      {"scene under the wrong key", kSceneDataFile, replace("\"scene_path\":\"0\"", "\"scene_path\":\"2\"")},
      {"25,000 scenes in no map", kSceneDataFile, many_scenes},
      {"place of an unknown scene", kPlaceDataFile, replace("\"1/2\"", "\"1/9\"")},
      {"step minutes beyond int", kScenePathFile, replace("\"0\":{\"1/0\":[[\"1\",\"0\"],2]", "\"0\":{\"1/0\":[[\"1\",\"0\"],99999999999]")},
      {"step given twice", kScenePathFile, replace("\"0\":{\"1/0\":", "\"0\":{\"1/0\":[[\"1\",\"0\"],2],\"1/0\":")},
      {"step missing", kScenePathFile, replace("\"0\":{\"1/0\":[[\"1\",\"0\"],2],", "\"0\":{")},
      {"total 1e300", kMoveTimeFile, replace("\"0\":{\"1/0\":2", "\"0\":{\"1/0\":1e300")},
      {"total negative", kMoveTimeFile, replace("\"0\":{\"1/0\":2", "\"0\":{\"1/0\":-2")},
      {"totals truncated", kMoveTimeFile, [](std::string text) { return text.substr(0, text.size() / 2); }},
  };
  // Taken once, while the tables still come from the undamaged build, and compared after each
  // rebuild.
  const auto step = scene_path_edge().find("2", "13/2/5");
  const auto total = scene_move_time().find("0", "13/2/5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir_.path() / c.file;
    std::ifstream in(file, std::ios::binary);
    // The extra brackets around the first iterator keep this from being read as the declaration of
    // a function.
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened again for writing.
    in.close();
    test::write_text(file, c.damage(original));
    Cache rebuilt;
    init_map_data(rebuilt, dir_.path());
    expect_same_world(built_, rebuilt);
    EXPECT_EQ(place_data(), built_places_);
    EXPECT_EQ(scene_path_edge().find("2", "13/2/5"), step);
    EXPECT_EQ(scene_move_time().find("0", "13/2/5"), total);
    // The rebuild wrote the file anew.
    std::ifstream again(file, std::ios::binary);
    // Byte equality matters for the loop too: the cases share one folder, so each has to leave
    // good files behind for the next.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), original);
  }
}

// The readers themselves throw a std::exception naming the file, whatever the damage.
TEST_F(MapCacheFiles, ReadersNameTheFileOfAnyFault) {
  // One fault for each reader: numbers far beyond an int, a flag given as a number, a bare string
  // where a list of scenes belongs, and text that breaks off.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {kMapDataFile, R"({"": {"map_path": "", "map_name": "m", "path_edge": {"0": {"1": 1e300}},
                       "map_draw": {"draw_text": []}, "sorted_path": {}}})"},
      {kSceneDataFile, R"({"0": {"scene_path": "0", "scene_name": "a", "in_door": 1,
                         "scene_tag": "t", "character_list": []}})"},
      {kPlaceDataFile, R"({"Gate": "0"})"},
      {kScenePathFile, R"({"0": {"1/0": [["1", "0"], 1e300]}})"},
      {kMoveTimeFile, "[1, 2"},
  };
  // The two readers of routes need the list of known scenes to check the names in their files.
  std::vector<std::string> scenes;
  for (const auto& [path, scene] : scene_data(built_)) scenes.push_back(path);
  for (const auto& [name, content] : cases) {
    const fs::path file = dir_.path() / name;
    test::write_text(file, content);
    try {
      // One side is made a std::string so that the text is compared; two const char pointers would
      // compare addresses.
      if (name == std::string(kMapDataFile)) read_map_data(file);
      if (name == std::string(kSceneDataFile)) read_scene_data(file);
      if (name == std::string(kPlaceDataFile)) read_place_data(file);
      ScenePathEdgeTable edges;
      if (name == std::string(kScenePathFile)) read_scene_path_edge(file, scenes, edges);
      SceneMoveTimeTable totals;
      if (name == std::string(kMoveTimeFile)) read_scene_move_time(file, scenes, totals);
      // Reached only when the chosen reader returned without throwing.
      ADD_FAILURE() << name << ": no error";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
}

// The tables cost eight bytes a pair of scenes: read against 25,000 scenes they would take
// five gigabytes, so a file that cannot hold 25,000 x 24,999 entries is refused first.
TEST(NavigationTableFiles, AreNotSizedBeyondWhatTheFileCanFill) {
  TempDir dir;
  std::vector<std::string> scenes;
  for (int i = 0; i < 25000; ++i) scenes.push_back(std::to_string(i));
  // Both files are complete for two scenes, with one entry in each direction, and far too short
  // for 25,000.
  test::write_text(dir.path() / kMoveTimeFile, R"({"0": {"1": 1}, "1": {"0": 1}})");
  test::write_text(dir.path() / kScenePathFile, R"({"0": {"1": [["1"], 1]}, "1": {"0": [["0"], 1]}})");
  SceneMoveTimeTable totals;
  ScenePathEdgeTable steps;
  EXPECT_THROW(read_scene_move_time(dir.path() / kMoveTimeFile, scenes, totals), std::runtime_error);
  EXPECT_THROW(read_scene_path_edge(dir.path() / kScenePathFile, scenes, steps), std::runtime_error);
  // A refused file must leave the tables as empty as they were, with nothing sized or half filled.
  EXPECT_TRUE(totals.empty());
  EXPECT_TRUE(steps.empty());
  // The same files are whole for the two scenes they describe.
  scenes.resize(2);
  // The list is now just "0" and "1", so 2 x 1 entries are needed and the files hold exactly
  // those.
  read_scene_move_time(dir.path() / kMoveTimeFile, scenes, totals);
  read_scene_path_edge(dir.path() / kScenePathFile, scenes, steps);
  EXPECT_EQ(totals.find("0", "1"), 1);
  EXPECT_EQ(steps.find("1", "0"), std::make_pair(ScenePath{"0"}, 1));
}

TEST(MapLoaderErrors, NameTheBrokenFile) {
  struct Case {
    const char* name;
    fs::path file;
    std::string content;
    std::string message;
  };
  // 1441 is the first value past the limit of 1440 minutes. 1e400 is valid as JSON text but
  // exceeds the largest double, about 1.8e308, so it is reported in the same way as text that
  // cannot be parsed.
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
    // Replaces one file of a sound town. The folder is new and has no cache files, so
    // init_map_data has to read the map.
    test::write_text(dir.path() / "map" / c.file, c.content);
    Cache cache;
    ::testing::internal::CaptureStdout();  // the JSON loader's console line
    // The capture started above is ended after the catch block, on both ways out. gtest allows one
    // capture at a time, so leaving it open would stop the next round.
    try {
      init_map_data(cache, dir.path());
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::runtime_error& error) {
      // The message is searched for the relative path and the fault, as the temporary folder in
      // front of it differs from run to run.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
    }
    ::testing::internal::GetCapturedStdout();
  }
}

TEST(MapLoaderErrors, MissingDrawingIsNamed) {
  TempDir dir;
  test::write_small_town(dir.path() / "map");
  // Map.json stays, so 13 is still a map; only its drawing is gone.
  fs::remove(dir.path() / "map" / "13" / "Map");
  Cache cache;
  try {
    init_map_data(cache, dir.path());
    // FAIL leaves the test at once, which is fine here because there are no further cases to run.
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("13/Map: the map's drawing is missing"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace velmora
