// Whole sessions of the real game in its terminal front-end, as a player would type them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/config.h"
#include "support/build_paths.h"
#include "support/game_session.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::GameSession;
using test::occurrences;
using test::read_text;


// Runs the game with a list of typed lines and checks its output, its error text, its exit status
// and the files it leaves in the user folder. A GameSession keeps that folder between calls of
// play, so a test can change a setting or overwrite config.ini and see the effect in the next run.
// The BrokenContent tests damage a borrowed working folder first and then build the session on it.
// A start-up that must stop is recognised by a non-zero exit status and an error naming the
// culprit.
TEST(FirstStart, CreatesTheUserFilesAndShowsTheTitleMenu) {
  GameSession session;
  const auto run = session.play({});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  EXPECT_TRUE(fs::is_directory(session.user_folder() / "save"));
  EXPECT_EQ(read_text(session.user_folder() / "config.ini"), default_config_text());
  for (const char* line : {"雾栖学园", "人类是可以被驯化的", "[000]开始游戏\n", "[001]读取存档\n",
                           "[002]游戏设置\n", "Orgin"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST(TitleMenu, AcceptsTypedFullWidthAndZeroPaddedChoicesAndRefusesOthers) {
  GameSession session;
  // "９" is refused; full-width "２" and "002" both open the settings; 返回 goes back.
  const auto run = session.play({"９", "abc", "\uFF12", "返回", "002", "返回"});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(occurrences(run.output, "您输入的选项无效，请重试\n"), 2);
  EXPECT_EQ(occurrences(run.output, "请选择需要切换的语言"), 2);
  // Once at the start and once after each 返回. The two refusals print their message without drawing
  // the menu again, or the count would be 5.
  EXPECT_EQ(occurrences(run.output, "[000]开始游戏"), 3);
}

TEST(SettingsScreen, FlipsNsfwInTheFileAndAtOnceOnScreen) {
  GameSession session;
  const auto run = session.play({"2", "NSFW", "0"});
  // The prompt names the switch on offer, so 关闭 (turn off) appears while the content is on and 开启
  // (turn on) after the flip.
  EXPECT_NE(run.output.find("是否关闭NSFW内容"), std::string::npos);
  EXPECT_NE(run.output.find("是否开启NSFW内容"), std::string::npos) << "the flip shows at once";
  // The line feeds on both sides pin a whole line, so a longer key ending in nsfw or a value such
  // as 01 would not match.
  EXPECT_NE(read_text(session.user_folder() / "config.ini").find("\nnsfw = 0\n"), std::string::npos);
  session.play({"2", "NSFW", "0"});
  EXPECT_EQ(read_text(session.user_folder() / "config.ini"), default_config_text())
      << "flipping twice restores the file";
}

TEST(SettingsScreen, ALanguageChoiceTakesEffectAfterARestart) {
  GameSession session;
  const auto chosen = session.play({"2", "1"});  // the second language of the table: English
  EXPECT_NE(chosen.output.find("请重启游戏以让设置生效"), std::string::npos) << chosen.output;
  EXPECT_NE(read_text(session.user_folder() / "config.ini").find("\nlanguage = en_US\n"),
            std::string::npos);
  EXPECT_NE(chosen.output.find("[000]开始游戏"), std::string::npos) << "the running game keeps its language";
  // A second play of the same session starts the game again on the config.ini that the first one
  // wrote.
  const auto restarted = session.play({});
  EXPECT_EQ(restarted.output.find("开始游戏"), std::string::npos) << restarted.output;
  EXPECT_EQ(restarted.output.find("游戏设置"), std::string::npos);
  // The title block comes from the settings file in Chinese; it is shown through the catalogue.
  EXPECT_EQ(test::lines_with_chinese(restarted.output), std::vector<std::string>{}) << restarted.output;
  EXPECT_NE(restarted.output.find("Winter 2026"), std::string::npos);
}

TEST(BrokenSettings, ValuesOutOfRangeAreNamedAndTheGameStartsWithTheDefaults) {
  GameSession session;
  session.play({});  // writes the default config.ini
  // The file is replaced whole, so the game must also start without the keys left out here. With
  // three bad values in one file, the checks below show that reading goes on past the first of
  // them.
  test::write_text(session.user_folder() / "config.ini",
                   "[game]\ntext_width = 0\ntext_hight = -5\nnsfw = 7\n");
  const auto run = session.play({"2", "NSFW"});
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  const std::string file = (session.user_folder() / "config.ini").string();
  EXPECT_NE(run.errors.find("velmora: " + file +
                            ": text_width = 0 is outside its range 60 to 200; the default 120 is used"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find(": text_hight = -5 is outside its range"), std::string::npos);
  EXPECT_NE(run.errors.find(": nsfw = 7 is outside its range 0 to 1"), std::string::npos);
  // The menus keep their full width: a separator of 120 columns, not an empty one.
  EXPECT_NE(run.output.find(std::string(120, '=')), std::string::npos);
  EXPECT_NE(run.output.find("是否关闭NSFW内容"), std::string::npos) << "nsfw keeps its default 1";
}

TEST(BrokenSettings, AStartDateThatDoesNotExistStopsStartUpNamingConfigIni) {
  GameSession session;
  session.play({});
  // Both numbers are possible on their own, but no February has 31 days, so the pair is refused as
  // a date. Unlike a value out of range, this gets no default and ends the run.
  test::write_text(session.user_folder() / "config.ini", "[game]\nmonth = 2\nday = 31\n");
  const auto run = session.play({});
  EXPECT_NE(run.exit_status, 0);
  EXPECT_NE(run.errors.find((session.user_folder() / "config.ini").string() + ": the start date"),
            std::string::npos)
      << run.errors;
  EXPECT_EQ(run.output.find("开始游戏"), std::string::npos);
}

// A working folder that borrows the repository's content, with one piece replaced.
class BrokenContent : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path source = VELMORA_SOURCE_DIR;
    work = session_root.home() / "game";
    // A real folder filled with links and copies, not one link to the source, so that a test can
    // replace a single piece of it.
    fs::create_directories(work / "data");
    fs::create_directory_symlink(source / "image", work / "image");
    fs::create_directory_symlink(source / "data" / "map", work / "data" / "map");
    // These are copied because writing through a link would change the repository's own file.
    for (const char* file : {"NameIndex.json", "FamilyIndex.json", "data.json"})
      fs::copy_file(source / "data" / file, work / "data" / file);
    fs::create_directory_symlink(source / "data" / "po", work / "data" / "po");
  }
  test::TempHome session_root;
  fs::path work;
};

TEST_F(BrokenContent, ABrokenDataFileStopsStartUpNamingTheFile) {
  test::write_text(work / "data" / "data.json", "{\"AgeTem\": [");
  GameSession session(work);
  const auto run = session.play({});
  EXPECT_NE(run.exit_status, 0);
  EXPECT_NE(run.output.find("data/data.json  无法读取，文件可能不符合json格式"), std::string::npos)
      << run.output;
  EXPECT_NE(run.errors.find("data/data.json"), std::string::npos) << run.errors;
  EXPECT_EQ(run.output.find("开始游戏"), std::string::npos);
}

TEST_F(BrokenContent, AMissingCatalogueStopsStartUpNamingTheFolder) {
  // po is a symbolic link here, and fs::remove deletes the link itself, leaving the repository's
  // catalogue in place.
  fs::remove(work / "data" / "po");
  GameSession session(work);
  const auto run = session.play({});
  EXPECT_NE(run.exit_status, 0);
  EXPECT_NE(run.errors.find("data/po"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace velmora
