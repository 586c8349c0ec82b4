/*
 * Checks the settings from their default text through parsing, range checks and write-back to the
 * folders made at first start, and also the version text. Reading starts from the defaults and
 * replaces a number if the file gives one in range; a refused value is reported as a line in an
 * optional problems list. Tests that touch files create a TempHome first, because the user folder
 * is looked up under HOME.
 */
#include "core/config.h"

#include <gtest/gtest.h>

#include "core/paths.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

using test::read_text;
using test::TempHome;
using test::write_text;

TEST(ConfigDefaults, FileHoldsTheThirtyFiveKeysInOrder) {
  const std::string text = default_config_text();
  const std::vector<std::string> keys = {
      "game_name", "author", "verson_time", "background", "language", "window_width",
      "window_hight", "textbox_width", "textbox_hight", "text_width", "text_hight",
      "inputbox_width", "year", "month", "day", "hour", "minute", "max_save", "save_page",
      "characterlist_show", "text_wait", "home_url", "licenses_url", "random_npc_max",
      "proportion_teacher", "proportion_student", "threading_pool_max", "insceneseeplayer_max",
      "seecharacterclothes_max", "seecharacterwearitem_max", "seecharacteritem_max",
      "food_shop_item_max", "food_shop_type_max", "font", "nsfw"};
  // rfind with position 0 tests for a prefix. The line feed after [game] also serves as the one
  // searched for in front of the first key.
  ASSERT_EQ(text.rfind("[game]\n", 0), 0u);
  std::size_t position = 0;
  for (const auto& key : keys) {
    const auto found = text.find("\n" + key + " = ", position);
    ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
    // Moving past the match makes the next search start behind this key, so a key out of order is
    // not found. The step of one skips the line feed just matched.
    position = found + 1;
  }
  for (const char* line : {"game_name = 雾栖学园\n", "background = #000\n", "language = zh_CN\n",
                           "window_width = 1108\n", "text_hight = 50\n", "year = 2007\n",
                           "font = Sarasa Mono SC\n", "nsfw = 1\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST(ConfigValues, WholeNumbersBecomeNumbersAndEverythingElseStaysText) {
  struct Case {
    std::string text;
    ConfigValue expected;
  };
  // Comparing two ConfigValues compares the held type as well as the value, so the LL suffix and
  // std::string pick the expected type. "007" is read as decimal, and twenty nines do not fit a
  // long long and stay text.
  const std::vector<Case> cases = {
      {"2007", 2007LL}, {"007", 7LL},       {"-3", -3LL},       {"+4", 4LL},
      {"#000", std::string("#000")},        {"5.0", std::string("5.0")},
      {"", std::string("")},                {"12a", std::string("12a")},
      {"-", std::string("-")},              {"99999999999999999999", std::string("99999999999999999999")},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_config_value(c.text), c.expected) << c.text;
}

TEST(ConfigReading, FollowsTheIniRules) {
  TempHome home;
  // Covers both comment signs, both separators, indentation and keys in capitals, which are stored
  // in lower case. The year under [other] must not replace the 1999 from [game].
  write_text("config.ini",
             "# a comment\n[game]\n; another\n  YEAR = 1999  \nmy_day: 5.0\nBackground = #123\n"
             "my_key = hello\n[other]\nyear = 5\n");
  const NormalConfig config = read_normal_config("config.ini");
  EXPECT_EQ(config.year, 1999);
  EXPECT_EQ(config.background, "#123");
  EXPECT_EQ(config.values.at("my_day"), ConfigValue(std::string("5.0")));
  EXPECT_EQ(config.values.at("my_key"), ConfigValue(std::string("hello")));
  EXPECT_EQ(config.text_width, 120) << "a missing key keeps its default";
}

TEST(ConfigReading, RefusesAFileWithoutGameSection) {
  TempHome home;
  write_text("a.ini", "[other]\nyear = 1\n");
  EXPECT_THROW(
      {
        try {
          read_normal_config("a.ini");
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("a.ini"), std::string::npos);
          // Rethrowing lets EXPECT_THROW see the exception after its message has been checked.
          throw;
        }
      },
      std::runtime_error);
}

TEST(ConfigRanges, EveryWholeNumberSettingHasARange) {
  const NormalConfig defaults = default_normal_config();
  for (const auto& [key, value] : defaults.values) {
    // The range is optional and empty for text settings, so it must be tested before it is
    // dereferenced below.
    const auto range = setting_range(key);
    if (!std::holds_alternative<long long>(value)) {
      EXPECT_FALSE(range) << key << " is text";
      continue;
    }
    ASSERT_TRUE(range) << key;
    const long long number = std::get<long long>(value);
    EXPECT_LE(range->first, number) << key << ": the default lies in the range";
    EXPECT_GE(range->second, number) << key << ": the default lies in the range";
  }
}

// A file with every whole-number key just outside its range, below or above: each keeps its
// default and is named in one line with the file, the key, the value and the range.
TEST(ConfigRanges, ValuesOutsideTheRangeKeepTheDefaultAndAreNamed) {
  TempHome home;
  const NormalConfig defaults = default_normal_config();
  for (const bool above : {false, true}) {
    std::string text = "[game]\n";
    std::vector<std::string> keys;
    for (const auto& [key, value] : defaults.values) {
      const auto range = setting_range(key);
      if (!range) continue;
      keys.push_back(key);
      // One step past the limit is the nearest refused value: text_width, with its range 60 to
      // 200, is written as 59 and then as 201. Adding 1LL does the sum in long long, so a limit at
      // the top of int could not overflow.
      text += key + " = " + std::to_string(above ? range->second + 1LL : range->first - 1LL) + "\n";
    }
    write_text("config.ini", text);
    std::vector<std::string> problems;
    const NormalConfig config = read_normal_config("config.ini", &problems);
    // The sizes must agree before the loop indexes both lists. Matching by index works because
    // keys were collected in the order of defaults.values, which is also the order of the reports.
    ASSERT_EQ(problems.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto range = *setting_range(keys[i]);
      const std::string expected = "config.ini: " + keys[i] + " = " +
                                   std::to_string(above ? range.second + 1LL : range.first - 1LL) +
                                   " is outside its range " + std::to_string(range.first) + " to " +
                                   std::to_string(range.second) + "; the default " +
                                   config_value_text(defaults.values.at(keys[i])) + " is used";
      EXPECT_EQ(problems[i], expected);
    }
    EXPECT_EQ(config.text_width, 120);
    EXPECT_EQ(config.window_width, 1108);
    EXPECT_EQ(config.text_hight, 50);
    EXPECT_EQ(config.nsfw, 1);
  }
}

TEST(ConfigRanges, TextOrHugeNumbersWhereANumberBelongsKeepTheDefault) {
  TempHome home;
  // Three ways to miss a number: a word, a value too large for long long, which therefore stays
  // text, and nothing at all, reported as "(nothing)". The day sits on its upper limit and is
  // accepted.
  write_text("config.ini",
             "[game]\nyear = soon\ntext_width = 99999999999999999999\nmonth =\nday = 31\n");
  std::vector<std::string> problems;
  const NormalConfig config = read_normal_config("config.ini", &problems);
  EXPECT_EQ(config.year, 2007);
  EXPECT_EQ(config.text_width, 120);
  EXPECT_EQ(config.month, 5);
  EXPECT_EQ(config.day, 31) << "values in range are taken";
  // text_width is reported before year although the file has them the other way round.
  ASSERT_EQ(problems.size(), 3u);
  // In the order of the settings table.
  EXPECT_EQ(problems[0],
            "config.ini: text_width = 99999999999999999999 is not a whole number from 60 to 200; the "
            "default 120 is used");
  EXPECT_EQ(problems[1],
            "config.ini: year = soon is not a whole number from 1900 to 2100; the default 2007 is used");
  EXPECT_EQ(problems[2],
            "config.ini: month = (nothing) is not a whole number from 1 to 12; the default 5 is used");
  // The text is kept as read, so writing a setting back does not lose what the player typed.
  EXPECT_EQ(config.values.at("year"), ConfigValue(std::string("soon")));
}

TEST(ConfigWriteBack, ChangesOneKeyKeepsOthersAndDropsComments) {
  TempHome home;
  write_text("config.ini", "[game]\n# note\nlanguage = zh_CN\nmy_key = kept\nnsfw = 1\n");
  // An existing key is changed where it stands, while the unknown one in the next call goes to the
  // end. The second call reads what the first wrote, so both changes survive.
  change_normal_config("config.ini", "nsfw", 0LL);
  change_normal_config("config.ini", "new_key", std::string("last"));
  EXPECT_EQ(read_text("config.ini"),
            "[game]\nlanguage = zh_CN\nmy_key = kept\nnsfw = 0\nnew_key = last\n\n");
}

TEST(FirstStart, CreatesTheUserFolderSaveFolderAndDefaultSettingsOnce) {
  TempHome home;
  init_user_folders();
  EXPECT_TRUE(std::filesystem::is_directory(home.home() / ".velmora" / "save"));
  EXPECT_EQ(read_text(home.home() / ".velmora" / "config.ini"), default_config_text());
  // This text differs from the defaults, so a second start that wrote the file again would show.
  write_text(config_path(), "[game]\nyear = 1\n");
  init_user_folders();
  EXPECT_EQ(read_text(config_path()), "[game]\nyear = 1\n") << "never overwritten";
}

TEST(FirstStart, AHomeFolderThatDoesNotExistYetIsCreatedWithTheUserFolder) {
  TempHome home;
  const std::filesystem::path missing = home.home() / "new" / "account";
  // HOME has to change before init_user_folders looks it up. Two levels are missing here, so the
  // parent folder must be created as well.
  setenv("HOME", missing.c_str(), 1);  // TempHome puts the previous HOME back
  init_user_folders();
  EXPECT_TRUE(std::filesystem::is_directory(missing / ".velmora" / "save"));
  EXPECT_EQ(read_text(missing / ".velmora" / "config.ini"), default_config_text());
}

TEST(VersionText, ComesFromPackageJson) {
  TempHome home;
  // No package.json has been written yet, and that gives a fixed text instead of an error. A file
  // that exists but lacks a version, or cannot be parsed, throws.
  EXPECT_EQ(read_version_text("package.json"), "Orgin");
  write_text("package.json", R"({"version": "1.2"})");
  EXPECT_EQ(read_version_text("package.json"), "Past.1.2");
  write_text("package.json", R"({"name": "x"})");
  EXPECT_THROW(read_version_text("package.json"), std::runtime_error);
  write_text("package.json", "{broken");
  // Keeps anything printed during the failed parse out of the test output; the captured text is
  // dropped below.
  testing::internal::CaptureStdout();
  EXPECT_THROW(read_version_text("package.json"), std::runtime_error);
  testing::internal::GetCapturedStdout();
}

}  // namespace
}  // namespace velmora
