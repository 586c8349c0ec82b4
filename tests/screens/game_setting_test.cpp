/*
 * Drives the settings screen with typed answers and checks what it prints, what it writes to the
 * config file and what changes in memory. Each test begins with a config read from a temporary
 * home and two installed languages. The two settings differ in when they apply: a language goes to
 * the file alone, while the NSFW switch changes file and memory together. Leaving the screen leads
 * back to the title.
 */
#include "screens/game_setting.h"

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/paths.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "support/fresh_process.h"
#include "support/screen_driver.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace {

class GameSettingTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folders are prepared before the config is read, and home_ already exists here because
    // members are built before SetUp.
    init_user_folders();
    config_normal() = read_normal_config(config_path());
    now_panel_id(cache()) = GAME_SETTING;
    GameData data;
    // Both directions are filled: the code leads to its display name, and the name the player
    // picks leads back to the code.
    for (const auto& [code, name] : {std::pair{"zh_CN", "简体中文"}, std::pair{"en_US", "English"}}) {
      data.config_system_language[code] = {code, name};
      data.config_system_language_data[name] = code;
    }
    install_game_data(std::move(data));
  }
  // Reads the file anew on each call, so it can differ from config_normal(), the copy in memory.
  static NormalConfig stored() { return read_normal_config(config_path()); }

  FreshProcessState fresh_;
  TempHome home_;
};

TEST_F(GameSettingTest, TheScreenOpensOnTheLanguageTab) {
  ScreenDriver settings(game_setting_flow, cache());
  auto out = settings.output();
  const auto lines = out.lines();
  ASSERT_GE(lines.size(), 7u);
  // The title takes 14 columns, so 53 on each side make 120. The rule is 40 times 3 columns, and
  // the 6 columns of [返回] have 57 on each side.
  EXPECT_EQ(lines[0], std::string(53, '=') + "口 游戏设置 口" + std::string(53, '='));
  EXPECT_EQ(lines[1], " [语言]  [NSFW] ");
  std::string rule;
  for (int i = 0; i < 40; ++i) rule += "-.-";
  EXPECT_EQ(lines[2], rule);
  EXPECT_EQ(lines[3], "请选择需要切换的语言");
  EXPECT_EQ(lines[4], "[000]简体中文");
  EXPECT_EQ(lines[5], "[001]English");
  EXPECT_EQ(lines[6], std::string(57, ' ') + "[返回]" + std::string(57, ' '));
  // The current tab's look is exchanged: hover look at rest.
  EXPECT_EQ(out.command("语言")->normal_style, StyleList("onbutton"));
  EXPECT_EQ(out.command("NSFW")->normal_style, StyleList("standard"));
  EXPECT_EQ(out.commands, (std::vector<std::string>{"语言", "NSFW", "0", "1", "返回"}));
  ASSERT_TRUE(settings.send("返回"));
  EXPECT_TRUE(settings.finished());
  EXPECT_EQ(now_panel_id(cache()), TITLE);
}

TEST_F(GameSettingTest, ChoosingALanguageStoresItForTheNextStartOnly) {
  ScreenDriver settings(game_setting_flow, cache());
  settings.output();
  ASSERT_TRUE(settings.send("1"));
  auto out = settings.output();
  EXPECT_NE(out.text.find("请重启游戏以让设置生效"), std::string::npos);
  EXPECT_NE(out.text.find("[001]English"), std::string::npos);  // still on the same tab
  EXPECT_EQ(stored().language, "en_US");
  EXPECT_EQ(config_normal().language, "zh_CN");
  ASSERT_TRUE(settings.send("返回"));
}

TEST_F(GameSettingTest, TheNsfwSwitchFlipsInTheFileAndAtOnce) {
  // The switch flips the stored value, so the labels and numbers below hold only when it starts at
  // 1.
  ASSERT_EQ(stored().nsfw, 1);
  ScreenDriver settings(game_setting_flow, cache());
  settings.output();

  ASSERT_TRUE(settings.send("NSFW"));
  auto tab = settings.output();
  EXPECT_NE(tab.text.find("是否关闭NSFW内容\n[000]切换\n"), std::string::npos) << tab.text;
  EXPECT_EQ(tab.command("NSFW")->normal_style, StyleList("onbutton"));
  EXPECT_EQ(stored().nsfw, 1);  // opening the tab changes nothing

  ASSERT_TRUE(settings.send("0"));
  EXPECT_EQ(stored().nsfw, 0);
  EXPECT_EQ(config_normal().nsfw, 0);
  EXPECT_NE(settings.output().text.find("是否开启NSFW内容"), std::string::npos);

  ASSERT_TRUE(settings.send("0"));
  EXPECT_EQ(stored().nsfw, 1);
  EXPECT_EQ(config_normal().nsfw, 1);

  ASSERT_TRUE(settings.send("语言"));
  EXPECT_NE(settings.output().text.find("[000]简体中文"), std::string::npos);
  ASSERT_TRUE(settings.send("返回"));
  EXPECT_EQ(stored().language, "zh_CN");
}

TEST_F(GameSettingTest, EnteringAgainStartsOnTheLanguageTab) {
  {
    ScreenDriver settings(game_setting_flow, cache());
    ASSERT_TRUE(settings.send("NSFW"));
    ASSERT_TRUE(settings.send("返回"));
  }
  // Output of the first visit is discarded and the panel id set again, as leaving had changed it
  // to TITLE.
  drain_display();
  now_panel_id(cache()) = GAME_SETTING;
  ScreenDriver again(game_setting_flow, cache());
  EXPECT_NE(again.output().text.find("请选择需要切换的语言"), std::string::npos);
  ASSERT_TRUE(again.send("返回"));
}

}  // namespace
}  // namespace velmora::test
