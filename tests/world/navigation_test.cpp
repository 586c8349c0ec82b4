/*
 * Checks route finding in layers, from a bare graph up to a character's walk. The graph and path
 * helper cases build their input in place. The walking cases write a small town to a temporary
 * folder and load it with init_map_data, which fills the next-step and travel-time tables read
 * through scene_path_edge() and scene_move_time(). The character cases add two people to that town
 * and check that records, occupant lists and the set of empty scenes change together. The player's
 * walk is driven through a callback that has to carry out each step itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/character_record.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "world/character_move.h"
#include "world/map_fixture.h"
#include "world/map_loader.h"
#include "world/map_move.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"
#include "world/route_search.h"

namespace velmora {
namespace {

using test::TempDir;

// A node gets its entry before its exits are read, so one listed with no exits, like "D", is still
// part of the graph. An exit listed twice keeps the last minutes.
PathEdge edges(std::initializer_list<std::pair<std::string, std::vector<std::pair<std::string, int>>>> list) {
  PathEdge result;
  for (const auto& [node, exits] : list) {
    auto& node_exits = result[node];
    for (const auto& [next, minutes] : exits) node_exits[next] = minutes;
  }
  return result;
}

TEST(Dijkstra, EqualTotalsAreDecidedByQueueOrderThenNodeText) {
  struct Case {
    const char* name;
    PathEdge graph;
    std::vector<std::string> path_to_d;
  };
  const std::vector<Case> cases = {
      // Both middle nodes are queued at distance 1: "m" is taken before "x" whatever the
      // order of the exits, so D is first reached through "m" and keeps that route.
      {"smaller id first", edges({{"A", {{"x", 1}, {"m", 1}}}, {"x", {{"D", 1}}}, {"m", {{"D", 1}}}, {"D", {}}}),
       {"A", "m", "D"}},
      // Ids compare as text: "10" < "9".
      {"ids as text", edges({{"A", {{"9", 1}, {"10", 1}}}, {"9", {{"D", 1}}}, {"10", {{"D", 1}}}, {"D", {}}}),
       {"A", "10", "D"}},
      // "b" reaches D at 3 first; "c" (taken later, at 2) offers 3 as well and does not replace it.
      {"first route kept", edges({{"A", {{"c", 2}, {"b", 1}}}, {"b", {{"D", 2}}}, {"c", {{"D", 1}}}, {"D", {}}}),
       {"A", "b", "D"}},
      // A longer chain of cheaper legs beats a direct expensive edge.
      {"cheaper detour", edges({{"A", {{"D", 9}, {"b", 1}}}, {"b", {{"D", 1}}}, {"D", {}}}), {"A", "b", "D"}},
  };
  for (const Case& c : cases) {
    auto result = dijkstra(c.graph, "A");
    // Only the route is compared. In "cheaper detour" D can be had for 9 directly, but 1 + 1 = 2
    // through "b" has to replace that.
    EXPECT_EQ(result.at("D").path, c.path_to_d) << c.name;
  }
}

TEST(Dijkstra, LegTimesFollowTheWalkAndUnreachableNodesStandAlone) {
  // Edges run one way: Z leads to A, but nothing leads to Z, so Z cannot be reached from A.
  PathEdge graph = edges({{"A", {{"B", 2}}}, {"B", {{"C", 5}}}, {"C", {{"D", 3}}}, {"D", {}}, {"Z", {{"A", 1}}}});
  auto result = dijkstra(graph, "A");
  EXPECT_EQ(result.at("D").distance, 10);
  // The start adds a leg of 0, which keeps path_times as long as path; the legs sum to the
  // distance, 0 + 2 + 5 + 3 = 10.
  EXPECT_EQ(result.at("D").path_times, (std::vector<int>{0, 2, 5, 3}));
  EXPECT_TRUE(std::isinf(result.at("Z").distance));
  // An unreachable node has a path holding just itself, so a path that is not empty does not prove
  // there is a route; the infinite distance does.
  EXPECT_EQ(result.at("Z").path, (std::vector<std::string>{"Z"}));
  EXPECT_EQ(result.at("Z").path_times, (std::vector<int>{0}));

  // The table form drops the start node and its 0 leg. Staying in place and having no route
  // therefore both look like an empty path.
  SortedPath table = get_sorted_map_path_data(graph);
  EXPECT_EQ(table.at("A").at("D").path, (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(table.at("A").at("D").time, (std::vector<int>{2, 5, 3}));
  EXPECT_TRUE(table.at("A").at("A").path.empty());
  EXPECT_TRUE(table.at("A").at("Z").path.empty());
  EXPECT_TRUE(table.at("D").at("A").time.empty());
}

TEST(MapPaths, AncestorsAffiliationAndRelationMaps) {
  using P = ScenePath;
  EXPECT_EQ(get_map_system_path_for_str("13/2/5"), (P{"13", "2", "5"}));
  // Empty text is the root, a path with no parts, and not a path with one empty part.
  EXPECT_EQ(get_map_system_path_for_str(""), P{});
  EXPECT_EQ(get_map_system_path_str(P{"13", "2", "5"}), "13/2/5");
  // Ancestors come nearest first, without the scene itself. The second path is where the climb
  // stops, and it is left out too.
  EXPECT_EQ(get_map_hierarchy_list_for_scene_path(P{"13", "2", "5"}, P{}), (std::vector<P>{{"13", "2"}, {"13"}}));
  EXPECT_EQ(get_map_hierarchy_list_for_scene_path(P{"13", "2", "5"}, P{"13"}), (std::vector<P>{{"13", "2"}}));
  EXPECT_EQ(judge_scene_affiliation(P{"1", "2"}, P{"1", "3"}), "common");
  // The order of the arguments matters: the first scene lies under the second. Equal paths count
  // as subordinate as well.
  EXPECT_EQ(judge_scene_affiliation(P{"1", "2"}, P{"1"}), "subordinate");
  EXPECT_EQ(judge_scene_affiliation(P{"1", "2"}, P{"1", "2"}), "subordinate");
  EXPECT_EQ(judge_scene_affiliation(P{"1", "2"}, P{"3", "2"}), "nobelonged");
  // Two top-level scenes share only the root, and that is enough for "common"; deeper scenes need
  // a shared named ancestor.
  EXPECT_EQ(judge_scene_affiliation(P{"1"}, P{"2"}), "common");
  // Folder names are text: "01" is not "1".
  EXPECT_EQ(judge_scene_affiliation(P{"01", "2"}, P{"1", "2"}), "nobelonged");
  // A last part of "0" also links the scene to the map above: 13/2/0 belongs to 13/2 and to 13,
  // while 13/2/5 belongs to 13/2 alone.
  EXPECT_EQ(get_relation_map_list_for_scene_path(P{"13", "2", "0"}), (std::vector<P>{{"13", "2"}, {"13"}}));
  EXPECT_EQ(get_relation_map_list_for_scene_path(P{"13", "2", "5"}), (std::vector<P>{{"13", "2"}}));
  EXPECT_EQ(get_relation_map_list_for_scene_path(P{"13", "0"}), (std::vector<P>{{"13"}}));
  // A top-level scene belongs to the root, given as one empty path and not as an empty list.
  EXPECT_EQ(get_relation_map_list_for_scene_path(P{"2"}), (std::vector<P>{P{}}));
}

// The small town with its caches built, shared by the walking tests.
class SmallTownWalks : public ::testing::Test {
 protected:
  void SetUp() override {
    // The map files must be on disk before init_map_data reads the folder.
    test::write_small_town(dir_.path() / "map");
    init_map_data(cache_, dir_.path());
  }

  // The scenes a walk passes, following the next-step table.
  std::vector<std::string> walk(const std::string& from, const std::string& to, int* minutes) {
    std::vector<std::string> passed;
    std::string now = from;
    *minutes = 0;
    // The cap of 50 scenes ends the loop if the table ever leads in a circle; the case then fails
    // on its route instead of hanging.
    while (now != to && passed.size() < 50) {
      auto step = scene_path_edge().find(now, to);
      // A missing step returns the part walked so far, which the caller's comparison then shows.
      if (!step) break;
      now = get_map_system_path_str(step->first);
      *minutes += step->second;
      passed.push_back(now);
    }
    return passed;
  }

  TempDir dir_;
  OwnedWorld owned_cache_ = make_world();
  // Bound to the world above it, so it has to stay declared after owned_cache_.
  Cache& cache_ = *owned_cache_;
};

TEST_F(SmallTownWalks, LeavesThroughEntrancesAndEntersThroughThem) {
  struct Case {
    std::string from, to;
    std::vector<std::string> passed;
    int minutes;
  };
  const std::vector<Case> cases = {
      {"13/2/5", "2", {"13/2/0", "13/0", "2"}, 1 + 1 + 3},
      {"2", "13/2/5", {"13/0", "13/2/0", "13/2/5"}, 3 + 1 + 1},
      {"1/1", "13/2/5", {"1/0", "13/0", "13/2/0", "13/2/5"}, 1 + 4 + 1 + 1},
      {"0", "1/2", {"1/0", "1/2"}, 2 + 1},
      {"1/1", "1/2", {"1/0", "1/2"}, 2},
      // 2-0-1 and 2-13-1 both take 7 minutes; 13 is taken from the queue first and reaches
      // 1 first, so its route stays.
      {"2", "1/1", {"13/0", "1/0", "1/1"}, 3 + 4 + 1},
  };
  // Each trip is checked twice: by adding up the steps and by the stored total. From 13/2/5 to 2
  // both must give 1 + 1 + 3 = 5.
  for (const Case& c : cases) {
    int minutes = 0;
    EXPECT_EQ(walk(c.from, c.to, &minutes), c.passed) << c.from << " -> " << c.to;
    EXPECT_EQ(minutes, c.minutes) << c.from << " -> " << c.to;
    EXPECT_EQ(scene_move_time().find(c.from, c.to), c.minutes) << c.from << " -> " << c.to;
  }
}

TEST_F(SmallTownWalks, DifferenceMapMoveStepsOutOfTheCurrentMap) {
  // The target lies in another map, so the move only goes as far as 13/2/0, the first step of the
  // table walk from 13/2/5.
  MoveStep step = difference_map_move(cache_, {"13", "2", "5"}, {"1", "1"});
  EXPECT_EQ(step.next_scene, (ScenePath{"13", "2", "0"}));
  EXPECT_EQ(step.minutes, 1);
  EXPECT_EQ(step.end_flag, "");
  MoveStep same = identical_map_move(cache_, {"1"}, "1", "1");
  // The flag here is "End" with a capital, while character_move reports "end"; code that compares
  // the text must keep them apart.
  EXPECT_EQ(same.end_flag, "End");
  EXPECT_TRUE(same.next_scene.empty());
}

class CharacterMoves : public SmallTownWalks {
 protected:
  void SetUp() override {
    SmallTownWalks::SetUp();
    // Every scene starts out as empty, and placing the two characters then takes "0" off the set.
    // The base SetUp has to come first, as it loads the scenes.
    for (const auto& [path, scene] : scene_data(cache_)) no_character_scene_set(cache_).insert(path);
    for (int id : {0, 1}) {
      character_data(cache_)[id].cid = id;
      // Source and target are the same scene here, and the move must still leave the character
      // listed in it.
      character_move_scene(cache_, {"0"}, {"0"}, id);
    }
  }
};

TEST_F(CharacterMoves, StepsAndEndsAndKnowsNoWay) {
  CharacterMove there = character_move(cache_, 1, {"0"});
  EXPECT_EQ(there.flag, "end");
  EXPECT_EQ(there.minutes, 0);
  EXPECT_TRUE(there.next_scene.empty());

  CharacterMove step = character_move(cache_, 1, {"13", "2", "5"});
  EXPECT_EQ(step.flag, "");
  // Only the first leg is returned: the whole way is 2 + 4 + 1 + 1 minutes, the step to 1/0 takes
  // 2.
  EXPECT_EQ(step.next_scene, (ScenePath{"1", "0"}));
  EXPECT_EQ(step.minutes, 2);

  CharacterMove nowhere = character_move(cache_, 1, {"99"});
  // An unknown target gives "null", which is distinct from "end" although both leave next_scene
  // empty.
  EXPECT_EQ(nowhere.flag, "null");
  EXPECT_TRUE(nowhere.next_scene.empty());
}

TEST_F(CharacterMoves, OccupantsAndEmptyScenesFollowTheMoves) {
  EXPECT_FALSE(no_character_scene_set(cache_).count("0"));
  character_move_scene(cache_, {"0"}, {"2"}, 1);
  EXPECT_FALSE(no_character_scene_set(cache_).count("0"));  // the player is still there
  EXPECT_FALSE(no_character_scene_set(cache_).count("2"));
  EXPECT_EQ(character_data(cache_).at(1).position, (ScenePath{"2"}));
  EXPECT_EQ(character_data(cache_).at(1).behavior.move_src, (ScenePath{"0"}));
  EXPECT_EQ(character_data(cache_).at(1).behavior.move_target, (ScenePath{"2"}));

  character_move_scene(cache_, {"0"}, {"2"}, 0);
  EXPECT_TRUE(no_character_scene_set(cache_).count("0"));  // the last one left
  EXPECT_EQ(scene_data(cache_).at("2").character_list.size(), 2u);
  EXPECT_TRUE(scene_data(cache_).at("0").character_list.empty());

  // The record's own position and walk target as the paths, as the end of a walk passes them.
  Character& walker = character_data(cache_).at(1);
  walker.behavior.move_target = {"0"};
  // Both paths are fields that the move itself rewrites. move_src must end up as the old "2", so
  // the old position has to be used before the new one replaces it.
  character_move_scene(cache_, walker.position, walker.behavior.move_target, 1);
  EXPECT_EQ(walker.position, (ScenePath{"0"}));
  EXPECT_EQ(walker.behavior.move_src, (ScenePath{"2"}));
  EXPECT_EQ(walker.behavior.move_target, (ScenePath{"0"}));
  EXPECT_TRUE(scene_data(cache_).at("0").character_list.contains(1));
}

TEST_F(CharacterMoves, PlayerWalksStepByStepAndLandsOnTheInSceneScreen) {
  std::vector<int> advanced;
  auto settle_move = [&](int minutes) {
    advanced.push_back(minutes);
    Character& player = character_data(cache_).at(0);
    // The walk sets move_target before it calls back, and the callback makes the move; without
    // this call the player would stay where they are.
    character_move_scene(cache_, player.position, player.behavior.move_target, 0);
  };
  character_data(cache_).at(0).target_character_id = 1;
  own_charcter_move(cache_, {"13", "2", "5"}, settle_move);
  EXPECT_EQ(character_data(cache_).at(0).position, (ScenePath{"13", "2", "5"}));
  // One call for each step, with that step's minutes: 1/0, 13/0, 13/2/0 and 13/2/5.
  EXPECT_EQ(advanced, (std::vector<int>{2, 4, 1, 1}));
  EXPECT_EQ(character_data(cache_).at(0).target_character_id, 0);
  EXPECT_EQ(now_panel_id(cache_), IN_SCENE);

  advanced.clear();
  now_panel_id(cache_) = SEE_MAP;
  // Already at the target: no time passes and nothing is settled, yet the panel still changes from
  // SEE_MAP to IN_SCENE.
  own_charcter_move(cache_, {"13", "2", "5"}, settle_move);
  EXPECT_TRUE(advanced.empty());
  EXPECT_EQ(now_panel_id(cache_), IN_SCENE);
}

TEST_F(CharacterMoves, PlayerWalkStopsWhenAStepIsNotSettled) {
  int calls = 0;
  // This callback leaves the player in "0". The walk must notice that the step was not made and
  // stop after one call, or it would ask for the same step forever.
  own_charcter_move(cache_, {"2"}, [&](int) { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(now_panel_id(cache_), IN_SCENE);
}

}  // namespace
}  // namespace velmora
