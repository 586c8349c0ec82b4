// The one reset of the process-wide state: whatever a test or an earlier game left in any entry
// of the list, afterwards the process is as a fresh one has it.
#include "process/process_wide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/autosave_queue.h"
#include "core/cache.h"
#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/error_guard.h"
#include "core/paths.h"
#include "core/text.h"
#include "data/game_data.h"
#include "data/name_tables.h"
#include "support/build_paths.h"
#include "support/temp_home.h"
#include "world/map_loader.h"
#include "world/navigation_tables.h"

namespace velmora {
namespace {

// Runs in three phases: dirty each piece of state, reset once, then compare with fresh values. The
// ASSERTs in the first phase prove that the state really changed; without them the later checks
// could pass although nothing had been there to reset.
TEST(ProcessWideState, TheResetLeavesEveryEntryAsAFreshProcessHasIt) {
  test::TempHome home;
  // Dirty every entry that can be reset, through the ways the game itself fills them.
  init_user_folders();
  // The file has to be written before init_normal_config, which is what reads it; the next ASSERT
  // needs the problems found in it.
  test::write_text(config_path(), "[game]\ntext_width = 1\n");
  init_normal_config();
  ASSERT_FALSE(config_problems().empty());
  config_normal().text_width = 3;
  game_time(cache()) = 42;
  display_queue().put(DisplayMessage{});
  order_queue().put("1");
  autosave_queue().put(7);
  bind_cmd("1");
  int focused = 0;
  // The handler holds a reference to a local variable, so it must not outlive this test. After the
  // reset, focus_cmd is called once more and the counter must still be 0.
  set_focus_handler([&focused] { ++focused; });
  translator().load(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "po", "en_US");
  ASSERT_NE(_("开始游戏"), "开始游戏");
  GameData tables;
  tables.config_font[0].name = "gold";
  install_game_data(std::move(tables));
  // With "gold" installed as a style both tags are free, which leaves the 2 columns of "ab". After
  // the reset the same text measures 6 + 2 + 7 = 15, because the tags count as plain characters.
  ASSERT_EQ(get_text_index("<gold>ab</gold>"), 2);
  family_region().region_int_list = {5};
  boys_region().region_int_list = {5};
  girls_region().region_int_list = {5};
  place_data()["Classroom"] = {"1"};
  scene_path_edge().reset({"1", "2"});
  scene_move_time().reset({"1", "2"});
  set_error_log_path("elsewhere.log");

  reset_process_wide_state();

  // The expected time is taken from a newly built Cache, so a change of the starting time needs no
  // change here.
  EXPECT_EQ(game_time(cache()), game_time(Cache()));
  EXPECT_TRUE(display_queue().empty());
  EXPECT_TRUE(order_queue().empty());
  EXPECT_TRUE(autosave_queue().empty());
  EXPECT_TRUE(cmd_map().empty());
  focus_cmd();
  EXPECT_EQ(focused, 0) << "the old front-end's focus handler is gone";
  EXPECT_EQ(config_normal().text_width, default_normal_config().text_width);
  EXPECT_TRUE(config_problems().empty());
  EXPECT_EQ(_("开始游戏"), "开始游戏");
  EXPECT_TRUE(game_data().config_font.empty());
  EXPECT_EQ(get_text_index("<gold>ab</gold>"), 15) << "no style tag is known any more";
  EXPECT_TRUE(family_region().region_int_list.empty());
  EXPECT_TRUE(boys_region().region_int_list.empty());
  EXPECT_TRUE(girls_region().region_int_list.empty());
  EXPECT_TRUE(place_data().empty());
  EXPECT_TRUE(scene_path_edge().empty());
  EXPECT_TRUE(scene_move_time().empty());
  EXPECT_EQ(error_log_path(), "error.log");
}

TEST(ProcessWideState, EachEntryNamesItsPlaceAndWhyOnce) {
  std::set<std::string_view> places;
  for (const ProcessWideEntry& entry : process_wide_state()) {
    EXPECT_NE(entry.where.find(": "), std::string_view::npos) << entry.where;
    EXPECT_FALSE(entry.reached_by.empty()) << entry.where;
    EXPECT_FALSE(entry.why.empty()) << entry.where;
    // insert reports false for a place already in the set, which is how a second entry for the
    // same place shows up.
    EXPECT_TRUE(places.insert(entry.where).second) << entry.where << " is listed twice";
  }
}

}  // namespace
}  // namespace velmora
