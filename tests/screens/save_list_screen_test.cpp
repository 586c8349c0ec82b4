// The save list played through the command layer: its lines and pages, the slot menus with
// and without writing, saving, overwriting, deleting, loading, and a broken slot.
#include "screens/save_list/save_list_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cache.h"
#include "core/config.h"
#include "core/paths.h"
#include "core/registry.h"
#include "save/save_files.h"
#include "save/save_world_fixture.h"
#include "support/fresh_process.h"
#include "support/screen_driver.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Gives each test two saved slots and a different running game. The saved game has time 1180000000
// and the name 林小雨, the running one time 5000 and 现在的我, so a check on either value tells which
// world it is looking at.
class SaveListScreen : public testing::Test {
 protected:
  // The members are constructed before this runs, so the temporary home is in place when
  // save_path() is first used. The version text is set before saving because the heads of the
  // slots show it.
  void SetUp() override {
    config_normal().verson = "Past.0.1.0";
    fs::create_directories(save_path());
    // Slot 3 holds a game; slot 5 a body damaged on the disk.
    cache() = sample_world(3, 1180000000);
    establish_save("3");
    establish_save("5");
    std::string body = read_text(get_save_dir_path("5") / "1");
    // Flips a single bit in the middle of the file. Its length stays the same, so the damage can
    // be noticed only from the contents.
    body[body.size() / 2] ^= 0x40;
    write_text(get_save_dir_path("5") / "1", body);
    // Replaces the running world only after both slots are written, since saving takes what is in
    // the cache at that moment.
    cache() = sample_world(2, 5000);
    character_data(cache())[0].name = "现在的我";
  }
  FreshProcessState fresh_;
  TempHome home_;
};

TEST_F(SaveListScreen, ReadOnlyListShowsHeadsAndReasonsAndRefusesEmptySlots) {
  ScreenDriver list([] { save_list_panel(cache(), false); });
  const auto out = list.output();
  EXPECT_NE(out.text.find("存档列表"), std::string::npos);
  const auto lines = out.lines();
  const auto line_with = [&](const std::string& piece) {
    for (const auto& line : lines)
      if (line.find(piece) != std::string::npos) return line;
    return std::string();
  };
  // Times are shown eight hours ahead of UTC: 1180000000 is 09:46 there and 17:46 here. The time
  // of saving differs on every run, so only its first two digits are compared.
  EXPECT_NE(line_with("[003]").find("No.3 Past.0.1.0 游戏时间:2007-05-24 17:46 林小雨 存档时间:20"), std::string::npos)
      << line_with("[003]");
  EXPECT_NE(line_with("[005]").find("No.5 无法读取:存档已损坏"), std::string::npos) << line_with("[005]");
  EXPECT_NE(line_with("[000]").find("空存档位"), std::string::npos);
  // Pages are counted from 0, so ten pages end at 9.
  EXPECT_NE(out.text.find("(0/9)"), std::string::npos) << "100 slots, 10 to a page";
  // Rows use ids 0 to 9 and the page buttons follow as 10 and 11. The damaged slot stays a
  // command, so its menu can still be opened.
  EXPECT_EQ(out.commands, (std::vector<std::string>{"3", "5", "10", "11", "返回"}))
      << "the empty automatic slot and empty numbered slots are plain text";

  // send() succeeds even for a choice that is not offered; the refusal shows only in the output,
  // after the echoed input.
  ASSERT_TRUE(list.send("0"));
  EXPECT_EQ(list.output().text, "0\n您输入的选项无效，请重试\n");
  ASSERT_TRUE(list.send("11"));
  const auto next = list.output();
  EXPECT_NE(next.text.find("(1/9)"), std::string::npos);
  EXPECT_NE(next.text.find("[000]"), std::string::npos) << "the ids restart on every page";
  ASSERT_TRUE(list.send("返回"));
  EXPECT_TRUE(list.finished());
}

TEST_F(SaveListScreen, SlotMenusOfferLoadOverwriteDeleteAndBackByWhetherWritingIsAllowed) {
  struct Case {
    bool write;
    std::vector<std::string> menu;
  };
  // Without writing, 覆盖 drops out and the later entries move up, so deleting is 2 in one menu and
  // 1 in the other. 返回 comes last in both, at the menu's size minus one.
  for (const Case& c : {Case{true, {"[000]读取", "[001]覆盖", "[002]删除", "[003]返回"}},
                        Case{false, {"[000]读取", "[001]删除", "[002]返回"}}}) {
    ScreenDriver list([write = c.write] { save_list_panel(cache(), write); });
    list.output();
    ASSERT_TRUE(list.send("3"));
    const auto out = list.output();
    for (const auto& entry : c.menu) EXPECT_NE(out.text.find(entry + "\n"), std::string::npos) << entry;
    EXPECT_EQ(out.commands.size(), c.menu.size());
    ASSERT_TRUE(list.send(std::to_string(c.menu.size() - 1)));  // back
    EXPECT_FALSE(list.finished());
    EXPECT_NE(list.output().text.find("存档列表"), std::string::npos);
    ASSERT_TRUE(list.send("返回"));
  }
}

TEST_F(SaveListScreen, WritingSavesIntoAnEmptySlotAtOnceOverwritesAndDeletes) {
  ScreenDriver list([] { save_list_panel(cache(), true); });
  list.output();
  ASSERT_TRUE(list.send("0"));  // empty: saved at once, said so, and the list is drawn again
  auto saved = list.output();
  EXPECT_NE(saved.text.find("已存档：No.0 Past.0.1.0 游戏时间:1970-01-01 09:23 现在的我"), std::string::npos)
      << saved.text;
  ASSERT_LT(saved.text.find("已存档："), saved.text.find("存档列表"));
  // The search starts at the list's title, because the notice above it holds the same text and
  // would satisfy the check by itself.
  EXPECT_NE(saved.text.find("No.0 Past.0.1.0", saved.text.find("存档列表")), std::string::npos) << "the list shows it";
  // Read back from the disk, which shows that the slot was really written and not just announced.
  EXPECT_EQ(load_save("0").game_time, 5000);

  ASSERT_TRUE(list.send("3"));
  list.output();
  ASSERT_TRUE(list.send("1"));  // overwrite
  EXPECT_EQ(load_save_info_head("3").character_name, "现在的我");
  EXPECT_NE(list.output().text.find("已存档：No.3 Past.0.1.0"), std::string::npos);

  ASSERT_TRUE(list.send("3"));
  list.output();
  ASSERT_TRUE(list.send("2"));  // delete
  EXPECT_FALSE(fs::exists(get_save_dir_path("3")));
  const auto out = list.output();
  // The slot is empty again, and an empty row does not print its number in the No. form.
  EXPECT_FALSE(out.text.find("No.3") != std::string::npos);
  ASSERT_TRUE(list.send("返回"));
}

TEST_F(SaveListScreen, LoadingClosesTheListOnTheSavedGameAndABrokenSlotIsRefused) {
  ScreenDriver list([] { save_list_panel(cache(), false); });
  list.output();
  ASSERT_TRUE(list.send("5"));
  list.output();
  ASSERT_TRUE(list.send("0"));  // load the damaged slot
  const auto refused = list.output();
  EXPECT_NE(refused.text.find("无法读取这个存档：存档已损坏"), std::string::npos) << refused.text;
  // The refusal waits for a click; after it the list is still open and takes the next choice.
  ASSERT_TRUE(list.click());
  EXPECT_FALSE(list.finished());
  EXPECT_EQ(game_time(cache()), 5000) << "the running game is untouched";

  ASSERT_TRUE(list.send("3"));
  ASSERT_TRUE(list.send("0"));  // load
  EXPECT_TRUE(list.finished());
  // A load also sets the panel, so the game goes on in the scene and not in the menu the list was
  // opened from.
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
  EXPECT_EQ(cache().back_save_panel, 0) << "the list closed and cleared its flag";
  EXPECT_EQ(game_time(cache()), 1180000000);
  EXPECT_EQ(character_data(cache()).at(0).name, "林小雨");
}

// The list works on the world it is handed: a load fills that world and leaves the running
// one as it was.
TEST_F(SaveListScreen, ASecondWorldIsLoadedIntoWhileTheRunningOneStays) {
  const int running_panel = now_panel_id(cache());
  // Declared before the driver, so it is destroyed after it: the screen holds a reference to this
  // world while it runs.
  Cache other;
  ScreenDriver list([&other] { save_list_panel(other, false); });
  list.output();
  ASSERT_TRUE(list.send("3"));
  ASSERT_TRUE(list.send("0"));  // load
  EXPECT_TRUE(list.finished());
  EXPECT_EQ(game_time(other), 1180000000);
  EXPECT_EQ(character_data(other).at(0).name, "林小雨");
  EXPECT_EQ(now_panel_id(other), IN_SCENE);
  EXPECT_EQ(game_time(cache()), 5000);
  EXPECT_EQ(character_data(cache()).at(0).name, "现在的我");
  // Compared with the value taken at the start, since the load sets a panel and must do so in the
  // other world only.
  EXPECT_EQ(now_panel_id(cache()), running_panel);
}

}  // namespace
}  // namespace velmora::test
