// The map screen on a new game in the shipped town: the drawing with the player's own node,
// the numbering of the bottom buttons under each menu, browsing the chain of maps, and walks.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/character_record.h"
#include "core/place_records.h"
#include "core/text.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "screens/map/see_map_panel.h"
#include "screens/player_world_fixture.h"
#include "support/screen_driver.h"
#include "world/character_move.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"
#include "world/place_text.h"

namespace velmora::test {
namespace {

// Adds to the played-world fixture what the button arithmetic needs. Bottom buttons are numbered
// on from the node list, so tests work out the number to send from nodes_of() of the map on screen
// instead of fixing it, and a change in the town's maps does not break them.
class MapScreen : public PlayerWorld {
 protected:
  // The map that holds the player and the number of its nodes.
  ScenePath player_map() { return get_map_for_path(cache(), player().position); }
  // Counts the keys of path_edge, which holds one entry for each node of the map. The lookup uses
  // at(), so a path that names no map throws instead of giving 0.
  int nodes_of(const ScenePath& map) {
    return static_cast<int>(map_data(cache()).at(get_map_system_path_str(map)).path_edge.size());
  }
  // Characters 1.. in a social class of the player, or collected by the player.
  void befriend(int count) {
    // Ids start at 1 because 0 is the player.
    for (int id = 1; id <= count; ++id) player().social_contact[6].insert(id);
  }
  // Fills the set that the 收藏 menu lists, again from id 1. Like befriend(), it only adds, so a
  // test that wants fewer characters afterwards has to clear the set first.
  void collect(int count) {
    for (int id = 1; id <= count; ++id) player().collection_character.insert(id);
  }
};

// Checks that the bottom buttons move down by what the menu above them uses up. With n nodes, a
// menu on one page takes one number, so 查看上级地图 is n+1 and 返回 n+2; a menu on two pages takes n and
// n+1 for its page buttons, which gives n+2 and n+3. The plain node list takes none.
TEST_F(MapScreen, BottomButtonsAreNumberedAfterTheMenuOfEachType) {
  struct Case {
    const char* name;
    const char* menu;
    int befriended;
    int collected;
    int first_bottom;  // offset from the number of nodes of the shown map
  };
  const Case cases[] = {
      {"the node list numbers nothing", "场景", 0, 0, 0},
      {"shortcuts on one page", "常用", 0, 0, 1},
      {"contacts on two pages: the page buttons come first", "社交", 25, 0, 2},
      {"contacts on one page", "社交", 3, 0, 1},
      {"collected characters on two pages", "收藏", 0, 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    befriend(c.befriended);
    collect(c.collected);
    const int n = nodes_of(player_map());
    ScreenDriver screen(open(SEE_MAP));
    // The screen opens on the node list, so that case reads the first drawing without sending
    // anything.
    if (std::string(c.menu) != "场景") {
      ASSERT_TRUE(screen.send(c.menu));
    }
    const DisplayCapture shown = screen.output();
    const int up = n + c.first_bottom;
    EXPECT_NE(line_with(shown, id_index(up) + "查看上级地图"), "") << shown.text;
    EXPECT_NE(line_with(shown, id_index(up + 1) + "返回"), "");
    EXPECT_EQ(line_with(shown, "查看下级地图"), "") << "the player's own map has nothing below it";
    if (c.first_bottom == 2) {
      EXPECT_NE(line_with(shown, id_index(n) + " 上一页"), "");
      EXPECT_NE(line_with(shown, id_index(n + 1) + " 下一页"), "");
    }
    // 返回 puts the game back on the in-scene panel, which ends the loop started by open(), so the
    // screen counts as finished.
    ASSERT_TRUE(screen.send(std::to_string(up + 1)));  // 返回
    EXPECT_TRUE(screen.finished());
    // All cases share one world. Without this the 25 contacts of one case would still be there in
    // the next, which would then show two pages instead of one.
    player().social_contact.clear();
    player().collection_character.clear();
  }
}

// The new game starts with no contacts and nobody collected, so both menus are empty without
// preparation. The checks on the node list and on the shortcuts make sure the notice belongs to
// the empty menus alone.
TEST_F(MapScreen, EmptyCharacterMenusSayNobodyIsThere) {
  ScreenDriver screen(open(SEE_MAP));
  EXPECT_EQ(line_with(screen.output(), "空无一人"), "");
  for (const char* menu : {"社交", "收藏"}) {
    ASSERT_TRUE(screen.send(menu));
    const DisplayCapture shown = screen.output();
    EXPECT_NE(line_with(shown, "空无一人"), "") << menu << "\n" << shown.text;
  }
  ASSERT_TRUE(screen.send("常用"));
  EXPECT_EQ(line_with(screen.output(), "空无一人"), "");
  ASSERT_TRUE(screen.send(std::to_string(nodes_of(player_map()) + 2)));  // 返回, after the shortcuts' one page
  EXPECT_TRUE(screen.finished());
}

TEST_F(MapScreen, CharactersOfOneNameInAMenuEachHaveTheirOwnCommand) {
  befriend(3);
  collect(3);
  // Only characters 1 and 2 share a name. Character 3 keeps the one it was created with, which has
  // to differ for the plain-name check to hold.
  character_data(cache()).at(2).name = character_data(cache()).at(1).name;
  const std::string shared = character_data(cache()).at(1).name;
  ScreenDriver screen(open(SEE_MAP));
  for (const char* menu : {"社交", "收藏"}) {
    ASSERT_TRUE(screen.send(menu));
    const DisplayCapture shown = screen.output();
    for (int id : {1, 2}) {
      const std::string numbered = shared + "(No." + std::to_string(id) + ")";
      EXPECT_TRUE(shown.has_command(numbered)) << menu << " " << numbered << "\n" << shown.text;
      EXPECT_NE(line_with(shown, "[" + numbered + ":"), "") << menu;
    }
    // The bare name must not remain a command, since it could not tell which of the two is meant.
    EXPECT_FALSE(shown.has_command(shared)) << menu;
    // The third keeps its plain name.
    EXPECT_TRUE(shown.has_command(character_data(cache()).at(3).name)) << menu;
  }
  ASSERT_TRUE(screen.send("常用"));
  ASSERT_TRUE(screen.send(std::to_string(nodes_of(player_map()) + 2)));  // 返回, after the shortcuts' one page
  EXPECT_TRUE(screen.finished());
}

TEST_F(MapScreen, BrowsesUpToTheRootAndBackDownAlongThePlayersMaps) {
  const ScenePath position = player().position;
  ASSERT_GE(position.size(), 2u) << "the player starts inside a building";
  ScreenDriver screen(open(SEE_MAP));
  DisplayCapture shown = screen.output();
  const ScenePath own_map = player_map();
  // A map's path is the beginning of the paths of everything in it, so the element just after it
  // is the node on that map. For position {a, b, c} in map {a, b}, index 2 gives c; one map up,
  // {a}, index 1 gives b.
  EXPECT_NE(line_with(shown, "移动:" + get_map_path_text(cache(), own_map)), "");
  // The player's own node is plain text in its own style; every other node is a button.
  const std::string own_node = position[own_map.size()];
  const ContentItem* own = shown.item(own_node);
  ASSERT_NE(own, nullptr) << shown.text;
  EXPECT_EQ(own->style, StyleList("nowmap"));
  EXPECT_FALSE(offers(shown, own_node));

  // Up until the root, each time the sub-map that holds the player is the marked node.
  ScenePath map = own_map;
  // Each round shortens the path until it is empty, which is the root. The number n is taken
  // before map changes, because the button pressed belongs to the map still on screen.
  while (!map.empty()) {
    const int n = nodes_of(map);
    ASSERT_TRUE(screen.send(std::to_string(n)));  // 查看上级地图 under the node list
    map = get_map_for_path(cache(), map);
    shown = screen.output();
    EXPECT_NE(line_with(shown, "移动:" + get_map_path_text(cache(), map)), "");
    const ContentItem* marked = shown.item(position[map.size()]);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->style, StyleList("nowmap"));
    EXPECT_NE(line_with(shown, "查看下级地图"), "");
  }
  // The root has no way up: its third of the line stays blank and 返回 takes the first number.
  const int n = nodes_of(map);
  EXPECT_EQ(line_with(shown, "查看上级地图"), "");
  // With 查看上级地图 gone, 返回 is n and 查看下级地图 n+1. The line is 120 columns wide, so the blank first
  // third covers columns 0 to 39 and the button starts at 40 or later. Only spaces stand before
  // it, one byte each, so the byte offset equals the column.
  const std::string bottom = line_with(shown, id_index(n) + "返回");
  EXPECT_EQ(bottom.find_first_not_of(' '), bottom.find(id_index(n)));
  EXPECT_GE(bottom.find(id_index(n)), 40u) << bottom;
  ASSERT_TRUE(screen.send(std::to_string(n + 1)));  // 查看下级地图
  shown = screen.output();
  EXPECT_NE(line_with(shown, "移动:" + get_map_path_text(cache(), {position[0]})), "");
  // One map below the root there is a way up again, which takes n and moves 返回 to n+1.
  ASSERT_TRUE(screen.send(std::to_string(nodes_of({position[0]}) + 1)));
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(player().position, position) << "browsing moves nobody";
}

TEST_F(MapScreen, ChoosingTheOwnSceneReturnsWithoutTimePassing) {
  const long long before = game_time(cache());
  const ScenePath position = player().position;
  const ScenePath map = player_map();
  // In the node list the command is the whole entry, with node, scene name and minutes, unlike the
  // shortcuts and exits, where the name alone is sent.
  const std::string own_entry =
      position[map.size()] + ":" + scene_data(cache()).at(get_map_system_path_str(position)).scene_name + ":0分钟";
  ScreenDriver screen(open(SEE_MAP));
  const DisplayCapture shown = screen.output();
  ASSERT_TRUE(offers(shown, own_entry)) << shown.text;
  ASSERT_TRUE(screen.send(own_entry));
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(game_time(cache()), before);
  EXPECT_EQ(player().position, position);
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
}

TEST_F(MapScreen, AWalkToAnotherMapAdvancesTheClockByEveryStep) {
  const ScenePath restaurant = {"10", "0", "0"};
  const std::string place = get_scene_path_text(cache(), restaurant);
  // Read before the walk, because the player's position is the starting key and changes on
  // arrival. The value must be above zero, or the clock check below would pass without any walk.
  const int minutes = *scene_move_time().find(get_map_system_path_str(player().position), "10/0/0");
  ASSERT_GT(minutes, 0);
  const long long before = game_time(cache());
  ScreenDriver screen(open(SEE_MAP));
  ASSERT_TRUE(screen.send("常用"));
  const DisplayCapture shown = screen.output();
  EXPECT_NE(line_with(shown, "[" + place + ":" + std::to_string(minutes) + "分钟]"), "") << shown.text;
  ASSERT_TRUE(screen.send(place));
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(player().position, restaurant);
  // The clock counts seconds while the table holds minutes: a walk of 5 minutes must add 300.
  EXPECT_EQ(game_time(cache()) - before, minutes * 60LL);
  EXPECT_EQ(window_input(cache()).wframe_mouse.w_frame_skip_wait_mouse.load(), 1) << "the walk needs no clicks";
}

TEST_F(MapScreen, ExitsListTheNeighboursWithTheirWalkingTimes) {
  ScreenDriver screen(open(SEE_MAP));
  const DisplayCapture shown = screen.output();
  const ScenePath map = player_map();
  const std::string own_node = player().position[map.size()];
  const auto& exits = map_data(cache()).at(get_map_system_path_str(map)).path_edge.at(own_node);
  ASSERT_FALSE(exits.empty());
  EXPECT_NE(line_with(shown, "你可以从这里前往:"), "");
  // One neighbour is enough here, and the first key is taken so that no node id of the town is
  // written into the test.
  const std::string node = exits.begin()->first;
  // Scene data and walking times are keyed by full scene paths, so the node id has to be turned
  // into a scene path before either can be looked up.
  const ScenePath next = get_scene_path_for_map_scene_id(cache(), map, node);
  const std::string name = scene_data(cache()).at(get_map_system_path_str(next)).scene_name;
  const int minutes = *scene_move_time().find(get_map_system_path_str(player().position), get_map_system_path_str(next));
  EXPECT_NE(line_with(shown, "[" + name + ":" + std::to_string(minutes) + "分钟]"), "") << shown.text;
  ASSERT_TRUE(screen.send(name));
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(player().position, next);
}

TEST_F(MapScreen, ExitsOfOneNameAreToldApartByTheirBuildings) {
  // At the gate of the boys' dormitories both buildings' halls are called 门厅.
  character_move_scene(cache(), player().position, {"9", "0"}, 0);
  ScreenDriver screen(open(SEE_MAP));
  const DisplayCapture shown = screen.output();
  for (const char* name : {"男生宿舍1号楼-门厅", "男生宿舍2号楼-门厅"}) {
    EXPECT_NE(line_with(shown, std::string("[") + name + ":"), "") << shown.text;
    EXPECT_TRUE(shown.has_command(name)) << name;
  }
  EXPECT_FALSE(shown.has_command("门厅"));
  // The second building is chosen on purpose: a command that always led to the first hall of that
  // name would fail here. Index 1 of the path holds the building, hence the size check before it
  // is read.
  ASSERT_TRUE(screen.send("男生宿舍2号楼-门厅"));
  EXPECT_TRUE(screen.finished());
  ASSERT_GE(player().position.size(), 2u);
  EXPECT_EQ(player().position[1], "2");
}

TEST_F(MapScreen, ShortcutsStartWithThePlayersRoomsAndNameOnlyScenesOfTheWorld) {
  // The first two places of the list are compared with these rooms, so both must have been
  // assigned.
  ASSERT_FALSE(player().dormitory.empty());
  ASSERT_FALSE(player().classroom.empty());
  // A town without the swimming pool: its shortcut is left out rather than offered in vain.
  scene_data(cache()).erase("14/0");
  GlobalSceneNamePanel menu(cache(), 120, {});
  const std::vector<ScenePath> scenes = menu.scenes();
  ASSERT_GE(scenes.size(), 3u);
  EXPECT_EQ(scenes[0], get_map_system_path_for_str(player().dormitory));
  EXPECT_EQ(scenes[1], get_map_system_path_for_str(player().classroom));
  EXPECT_EQ(scenes[2], (ScenePath{"2"})) << "a pupil has no office";
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), ScenePath{"14", "0"}), 0);
  EXPECT_EQ(scenes.back(), (ScenePath{"3", "1", "4"}));
}

}  // namespace
}  // namespace velmora::test
