/*
 * Runs the map checker over folder trees and reads the list of fault lines it returns, where an
 * empty list means a sound map. One test proves that the small town has no faults; the next writes
 * that town afresh for each case, breaks one thing in it and looks for the matching line. The last
 * test applies the same checker, and the one for required places, to the map data in the source
 * tree.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/place_records.h"
#include "core/world_tables.h"
#include "support/build_paths.h"
#include "world/map_check.h"
#include "world/map_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// An empty list gives an empty string, so comparing with "" makes a failing test print the fault
// lines themselves.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(MapCheck, SmallTownIsSound) {
  TempDir dir;
  test::write_small_town(dir.path());
  EXPECT_EQ(joined(check_map_data(dir.path())), "");
}

TEST(MapCheck, ReportsEachBrokenRuleNamingTheFile) {
  struct Case {
    const char* name;
    // Gets the root of a freshly written, sound town, so the fault found comes from this one
    // change.
    std::function<void(const fs::path&)> break_it;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"scene inside a scene",
       [](const fs::path& root) { test::write_scene(root / "2" / "7", "角落", "Corner"); },
       "2/7/Scene.json: lies inside the scene \"2\""},
      {"folder above a scene is no map",
       [](const fs::path& root) { test::write_scene(root / "5" / "1", "孤屋", "Hut"); },
       "5/1/Scene.json: the folder \"5\" above it holds no Map.json"},
      {"child not listed",
       [](const fs::path& root) { test::write_scene(root / "1" / "3", "储藏室", "Store"); },
       "1/Map.json: the child \"3\" is not a node of \"PathEdge\""},
      {"exit is no node",
       [](const fs::path& root) {
         // Node "0" names "9" as an exit, but "9" has no entry of its own among the nodes.
         test::write_map(root / "1", "教学楼",
                         {{"0", {{"1", 1}, {"2", 1}, {"9", 1}}}, {"1", {{"0", 1}}}, {"2", {{"0", 1}}}});
       },
       "1/Map.json: the exit \"9\" of node \"0\" is not a node"},
      {"node without folder",
       [](const fs::path& root) {
         // Here it is the other way round: "4" is a node, but the folder 1/4 was never written.
         test::write_map(root / "1", "教学楼",
                         {{"0", {{"1", 1}, {"2", 1}}}, {"1", {{"0", 1}}}, {"2", {{"0", 1}}}, {"4", {}}});
       },
       "1/Map.json: the node \"4\" has no scene or map folder"},
      {"unreachable scene",
       [](const fs::path& root) {
         // Edges count in one direction. Node "2" can still go to "0", but no node leads to "2",
         // so a walk never arrives there.
         test::write_map(root / "1", "教学楼", {{"0", {{"1", 1}}}, {"1", {{"0", 1}}}, {"2", {{"0", 1}}}});
       },
       "no walk leads to 1 scene(s), first \"1/2\""},
      {"sub-map of a map two levels down",
       // 13/2 lies two levels below the root; a walk from its entrance 13/2/0 into its own
       // sub-map 13/2/6 turns back toward 13's entrance for ever.
       [](const fs::path& root) {
         // write_map replaces Map.json and the drawing together, so the two keep naming the same
         // nodes and the drawing adds no fault of its own.
         test::write_map(root / "13" / "2", "二楼",
                         {{"0", {{"5", 1}, {"6", 1}}}, {"5", {{"0", 1}}}, {"6", {{"0", 1}}}});
         test::write_map(root / "13" / "2" / "6", "阁楼", {{"0", {}}});
         test::write_scene(root / "13" / "2" / "6" / "0", "阁楼", "Attic");
       },
       "13/2/0/Scene.json: no walk leads to 1 scene(s), first \"13/2/6/0\""},
      {"missing drawing", [](const fs::path& root) { fs::remove(root / "1" / "Map"); },
       "1/Map: the map's drawing is missing"},
      {"entrance leads nowhere",
       [](const fs::path& root) {
         // The folder and its node are both taken away, so what remains wrong is the missing
         // entrance and not a node without a folder.
         fs::remove_all(root / "13" / "2" / "0");
         test::write_map(root / "13" / "2", "二楼", {{"5", {}}});
       },
       "13/2/Map.json: the entrance \"0\" leads to no scene"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    test::write_small_town(dir.path());
    c.break_it(dir.path());
    std::string report = joined(check_map_data(dir.path()));
    // A search, not an equality: one change may break several rules, and the extra lines are
    // allowed.
    EXPECT_NE(report.find(c.expected), std::string::npos) << c.name << ":\n" << report;
  }
}

TEST(MapCheck, ShippedTownIsSoundAndHasEveryNamedPlace) {
  fs::path map_root = fs::path(VELMORA_SOURCE_DIR) / "data" / "map";
  EXPECT_EQ(joined(check_map_data(map_root)), "");
  EXPECT_EQ(joined(check_required_places(map_root)), "");
}

}  // namespace
}  // namespace velmora
