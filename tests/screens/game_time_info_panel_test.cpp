#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/target_index.h"
#include "core/text.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "screens/game_time_info_panel.h"
#include "support/display_capture.h"
#include "support/fresh_process.h"
#include "support/scoped_game_data.h"
#include "support/temp_home.h"
#include "world/calendar.h"
#include "world/calendar_fixture.h"

namespace velmora {
namespace {

long long at(int y, int mo, int d, int h = 0, int mi = 0) { return from_civil_time(y, mo, d, h, mi); }

class GameTimeInfoLine : public testing::Test {
 protected:
  void SetUp() override {
    school_longitude(cache()) = 121.5;
    school_latitude(cache()) = 31.2;
  }
  static void set_player(int age, long long time) {
    character_data(cache())[0].age = age;
    game_time(cache()) = time;
  }

  test::FreshProcessState fresh_;
  test::ScopedGameData tables_{test::calendar_game_data()};
};

TEST_F(GameTimeInfoLine, ShowsThePiecesOfTheMomentCentredInOneLine) {
  struct Case {
    const char* name;
    int age;
    long long time;
    std::string line;  // the pieces, each followed by a space
  };
  const std::vector<Case> cases = {
      // The summer solstice falls on 22 June 2007 (UTC+8); at midnight the sun is due north
      // and the moon, a day before its first quarter, is shown.
      {"night on the day a solar term begins", 17, at(2007, 6, 22),
       "时间:2007年6月22日0点0分 星期五 夏 夏至 子夜 眉月 (上学) "},
      // Midday of an ordinary Sunday: no term begins, no moon, the middle school rests.
      {"midday of a day without a term", 15, at(2007, 5, 13, 12),
       "时间:2007年5月13日12点0分 星期日 夏 正午 (休息) "},
  };
  for (const Case& c : cases) {
    set_player(c.age, c.time);
    GameTimeInfoPanel panel(cache(), 120);
    const int length = get_text_index(c.line);
    EXPECT_EQ(panel.width(), length) << c.name;
    panel.draw();
    const int free = 120 - length;
    EXPECT_EQ(test::drain_display().text,
              std::string((free + 1) / 2, ' ') + c.line + std::string(free / 2, ' '))
        << c.name;
  }
}

TEST_F(GameTimeInfoLine, SeasonTermAndMoonCarryTheirStyles) {
  set_player(17, at(2007, 6, 22));
  GameTimeInfoPanel(cache(), 120).draw();
  const test::DisplayCapture shown = test::drain_display();
  const std::vector<std::pair<std::string, std::string>> styled = {
      {"时间:2007年6月22日0点0分 星期五 ", "standard"}, {"夏 ", "season"},  {"夏至 ", "solarperiod"},
      {"子夜 ", "standard"}, {"眉月 ", "moon"}, {"(上学) ", "standard"}};
  for (const auto& [text, style] : styled) {
    const ContentItem* item = shown.item(text);
    ASSERT_NE(item, nullptr) << text;
    EXPECT_EQ(item->style, StyleList(style)) << text;
  }
}

TEST_F(GameTimeInfoLine, PiecesShareTheWidthButPrintWhole) {
  set_player(15, at(2007, 5, 13, 12));
  // The date piece alone is 33 columns wide: it takes all of 30, the rest get nothing.
  GameTimeInfoPanel panel(cache(), 30);
  EXPECT_EQ(panel.width(), 30);
  panel.draw();
  EXPECT_EQ(test::drain_display().text, "时间:2007年5月13日12点0分 星期日 夏 正午 (休息) ");
}

}  // namespace
}  // namespace velmora
