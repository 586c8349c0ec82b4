/*
 * Drives the title screen as a player would, by sending typed choices and reading what is printed
 * and offered. A valid choice ends the screen and leaves the next panel's id in the shared world,
 * while a refused one keeps it open. Loading is different: the save list opens inside the title
 * screen, and going back from it ends both with the title as next panel. Each fixture test starts
 * from fresh process state with a fixed version text.
 */
#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/config.h"
#include "core/registry.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "screens/game_setting.h"
#include "screens/system_screens.h"
#include "support/fresh_process.h"
#include "support/screen_driver.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace {

class TitleScreenTest : public testing::Test {
 protected:
  void SetUp() override { config_normal().verson = "Past.0.1.0"; }
  FreshProcessState fresh_;
};

TEST_F(TitleScreenTest, TheMenuShowsTheGameAndItsThreeChoices) {
  ScreenDriver title(title_panel, cache());
  auto out = title.output();
  const auto lines = out.lines();
  ASSERT_GT(lines.size(), 60u);
  EXPECT_EQ(out.text.substr(0, 50), std::string(50, '\n'));
  const std::string& name = config_normal().game_name;
  EXPECT_NE(out.text.find(align(name, Just::center, false, 1, 120) + "\n"), std::string::npos);
  EXPECT_NE(out.text.find(align(config_normal().verson, Just::right, false, 1, 120) + "\n"),
            std::string::npos);
  EXPECT_NE(out.text.find("人类是可以被驯化的"), std::string::npos);
  // The menu is the very end of the output, after an empty line. The line count checked above
  // makes stepping back four lines valid.
  const std::vector<std::string> menu(lines.end() - 4, lines.end());
  EXPECT_EQ(menu, (std::vector<std::string>{"", "[000]开始游戏", "[001]读取存档", "[002]游戏设置"}));
  EXPECT_EQ(out.commands, (std::vector<std::string>{"0", "1", "2"}));
  ASSERT_TRUE(title.send("0"));
  EXPECT_TRUE(title.finished());
  EXPECT_EQ(now_panel_id(cache()), CREATOR_CHARACTER);
}

TEST_F(TitleScreenTest, ChoicesLeadToTheirScreensAndOthersAreRefused) {
  struct Case {
    const char* typed;
    int panel;
  };
  // Full-width digits must work like plain ones, so "００" chooses entry 0.
  for (const Case& c : {Case{"2", GAME_SETTING}, Case{"００", CREATOR_CHARACTER}}) {
    now_panel_id(cache()) = TITLE;
    ScreenDriver title(title_panel, cache());
    title.output();
    ASSERT_TRUE(title.send("9"));
    EXPECT_FALSE(title.finished());
    EXPECT_EQ(title.output().text, "9\n您输入的选项无效，请重试\n");
    ASSERT_TRUE(title.send(c.typed));
    EXPECT_TRUE(title.finished());
    EXPECT_EQ(now_panel_id(cache()), c.panel) << c.typed;
  }
}

TEST_F(TitleScreenTest, LoadingOpensTheSaveListWithoutWritingAndItsBackLeadsToTheTitle) {
  // The save list reads from a temporary home, so its slots are empty.
  TempHome home;
  ScreenDriver title(title_panel, cache());
  title.output();
  ASSERT_TRUE(title.send("1"));
  EXPECT_FALSE(title.finished());
  const auto out = title.output();
  EXPECT_NE(out.text.find("存档列表"), std::string::npos);
  EXPECT_EQ(out.commands.back(), "返回");
  EXPECT_EQ(std::count(out.commands.begin(), out.commands.end(), "0"), 0) << "empty slots cannot be written";
  ASSERT_TRUE(title.send("返回"));
  EXPECT_TRUE(title.finished());
  EXPECT_EQ(now_panel_id(cache()), TITLE);
}

TEST(SystemScreens, RegisteringAddsTheScreensOfTheMenuAndTheNewGame) {
  Registry registry;
  register_system_screens(registry, [](Cache&, int) {});
  for (int panel : {TITLE, GAME_SETTING, CREATOR_CHARACTER, IN_SCENE, VIEW_SCHOOL_TIMETABLE})
    EXPECT_NE(registry.screen(panel), nullptr) << panel;
}

}  // namespace
}  // namespace velmora::test
