// The timetable screen for a pupil, a teacher with lessons and an adult without any.
#include "screens/school_timetable_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "behavior/time_advance.h"
#include "core/character_record.h"
#include "core/config.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "settle/register_settle_effects.h"
#include "support/fresh_process.h"
#include "support/scoped_game_data.h"
#include "support/screen_driver.h"
#include "support/temp_home.h"
#include "world/calendar.h"
#include "world/school_fixture.h"

namespace velmora::test {
namespace {

// 14 May 2007 is a Monday.
long long monday(int hour, int minute) { return from_civil_time(2007, 5, 14, hour, minute); }

// The first printed line that contains every text, in order; "" when none does.
std::string line_with_all(const DisplayCapture& shown, const std::vector<std::string>& texts) {
  for (const std::string& line : shown.lines()) {
    std::size_t at = 0;
    bool all = true;
    for (const std::string& text : texts) {
      at = line.find(text, at);
      if (at == std::string::npos) {
        all = false;
        break;
      }
      at += text.size();
    }
    if (all) return line;
  }
  return "";
}


class TimetableScreen : public testing::Test {
 protected:
  void SetUp() override {
    config_normal().text_width = 120;
    Cache& world = cache();
    add_shipped_town(world);
    now_panel_id(world) = VIEW_SCHOOL_TIMETABLE;
    game_time(world) = monday(8, 20);
    add_character(world, 5, 40).name = "林老师";
  }
  // A fourth-grader (school 0, grade 3) of 四年级(1)班 with lessons on Monday and Tuesday;
  // 林老师 teaches its Monday mathematics in slot 1.
  static void make_pupil() {
    Cache& world = cache();
    add_character(world, 0, 10, "4/2/5");
    for (int day : {0, 1})
      for (int slot = 1; slot <= 7; ++slot) course_time_table_data(world)[0][3][day][slot] = slot == 1 ? 1 : 0;
    class_timetable_teacher_data(world)[0][3]["4/2/5"][0][1] = 5;
  }

  std::function<void()> screen_function() {
    return [this] { school_timetable_panel(cache(), advance_through(engine_)); };
  }

  FreshProcessState fresh_;
  ScopedGameData tables_{shipped_school_data()};
  Registry registry_;
  BehaviorEngine engine_{registry_, game_data()};
};

TEST_F(TimetableScreen, APupilSeesTodaysLessonsWithTheCurrentOneMarked) {
  make_pupil();
  ScreenDriver screen(screen_function());
  const DisplayCapture shown = screen.output();
  EXPECT_NE(line_with_all(shown, {"[星期一](今日)", "[星期二]", "[星期日]"}), "");
  EXPECT_FALSE(shown.has_command("星期一"));  // the day shown is plain text
  EXPECT_TRUE(shown.has_command("星期二"));
  EXPECT_TRUE(shown.has_command("返回"));
  EXPECT_NE(line_with_all(shown, {"课时", "科目", "教师", "上课时间", "下课时间"}), "");
  EXPECT_NE(line_with_all(shown, {"早读课", "7:30", "8:00"}), "");
  EXPECT_NE(line_with_all(shown, {"第1节(当前)", "数学", "林老师", "8:10", "8:50"}), "");
  EXPECT_NE(line_with_all(shown, {"第2节", "语文", "自习课", "9:00", "9:40"}), "");
  EXPECT_EQ(line_with_all(shown, {"早读课(当前)"}), "");
  EXPECT_EQ(line_with_all(shown, {"第8节"}), "");  // the first school has slots 0 to 7
  ASSERT_TRUE(screen.send("返回"));
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
}

TEST_F(TimetableScreen, BeforeASlotStartsItIsMarkedNextNotCurrent) {
  make_pupil();
  struct Case {
    int hour, minute;
    const char* marked;
  };
  // The morning reading runs 7:30 to 8:00, the first lesson 8:10 to 8:50.
  const Case cases[] = {{6, 32, "早读课(下一节)"}, {7, 30, "早读课(当前)"}, {8, 0, "早读课(当前)"},
                        {8, 5, "第1节(下一节)"},   {8, 10, "第1节(当前)"}};
  for (const Case& c : cases) {
    game_time(cache()) = monday(c.hour, c.minute);
    ScreenDriver screen(screen_function());
    const DisplayCapture shown = screen.output();
    EXPECT_NE(line_with_all(shown, {c.marked}), "") << c.hour << ":" << c.minute;
    // One slot is marked, whichever word it takes.
    const std::size_t current = shown.text.find("(当前)"), next = shown.text.find("(下一节)");
    EXPECT_TRUE((current == std::string::npos) != (next == std::string::npos)) << c.hour << ":" << c.minute;
    ASSERT_TRUE(screen.send("返回"));
    now_panel_id(cache()) = VIEW_SCHOOL_TIMETABLE;
  }
}

TEST_F(TimetableScreen, PastTheLastSlotNothingIsCurrent) {
  make_pupil();
  game_time(cache()) = monday(16, 21);
  ScreenDriver screen(screen_function());
  const DisplayCapture shown = screen.output();
  EXPECT_NE(line_with_all(shown, {"第7节", "15:40", "16:20"}), "");
  EXPECT_EQ(shown.text.find("(当前)"), std::string::npos);
  ASSERT_TRUE(screen.send("返回"));
}

TEST_F(TimetableScreen, OtherDaysOpenByTheirNames) {
  make_pupil();
  ScreenDriver screen(screen_function());
  screen.output();
  ASSERT_TRUE(screen.send("星期二"));
  DisplayCapture shown = screen.output();
  EXPECT_TRUE(shown.has_command("星期一"));
  EXPECT_FALSE(shown.has_command("星期二"));
  EXPECT_NE(line_with_all(shown, {"[星期一](今日)"}), "");
  EXPECT_NE(line_with_all(shown, {"第1节", "数学", "自习课"}), "");  // no teacher on Tuesday
  EXPECT_EQ(shown.text.find("(当前)"), std::string::npos);
  ASSERT_TRUE(screen.send("星期三"));
  shown = screen.output();
  EXPECT_NE(line_with_all(shown, {"休息日"}), "");
  EXPECT_EQ(line_with_all(shown, {"第1节"}), "");
  ASSERT_TRUE(screen.send("返回"));
  EXPECT_TRUE(screen.finished());
}

TEST_F(TimetableScreen, ATeacherChoosesASlotAndWalksToItsClassroom) {
  Cache& world = cache();
  Character& player = add_character(world, 0, 35);
  player.position = {"0"};
  player.hit_point = 100;
  // Each step of the walk ends with the shipped end event of the player's move, whose
  // settlement puts the player into the next scene.
  registry_.add_premise("is_player", [](Cache&, int id) { return id == 0 ? 1 : 0; });
  register_settle_effects(registry_);
  // The walk prints what happens on the way, each text waiting for a click: read them at once.
  window_input(world).wframe_mouse.w_frame_skip_wait_mouse = 1;
  scene_data(world).at("0").character_list.insert(0);
  TeacherTimeTable monday_maths{{"4", "2", "5"}, 0, 1, 1, 810, 850};
  TeacherTimeTable wednesday_english{{"4", "2", "6"}, 2, 3, 2, 1000, 1040};
  teacher_school_timetable(world)[0] = {monday_maths, wednesday_english};
  ScreenDriver screen(screen_function());
  const DisplayCapture shown = screen.output();
  EXPECT_NE(line_with_all(shown, {"课程表"}), "");
  EXPECT_NE(line_with_all(shown, {"[000]星期一 第1节 班级:小学部教学楼-二楼-四年级(1)班 科目:数学 上课时间:8:10"}), "");
  EXPECT_NE(line_with_all(shown, {"[001]星期三 第3节 班级:小学部教学楼-二楼-四年级(2)班 科目:英语 上课时间:10:00"}), "");
  EXPECT_TRUE(shown.has_command("0") && shown.has_command("1") && shown.has_command("返回"));
  ASSERT_TRUE(screen.send("1"));
  EXPECT_TRUE(screen.finished());
  EXPECT_NE(line_with_all(screen.output(), {"来到了", "四年级(2)班"}), "");
  EXPECT_EQ(character_data(world).at(0).position, (ScenePath{"4", "2", "6"}));
  EXPECT_TRUE(scene_data(world).at("4/2/6").character_list.count(0));
  EXPECT_GT(game_time(world), monday(8, 20));  // the walk took its minutes
  EXPECT_EQ(now_panel_id(world), IN_SCENE);
}

TEST_F(TimetableScreen, AnAdultWithoutLessonsIsToldSo) {
  add_character(cache(), 0, 35);
  ScreenDriver screen(screen_function());
  const DisplayCapture shown = screen.output();
  EXPECT_NE(line_with_all(shown, {"课程表"}), "");
  EXPECT_NE(line_with_all(shown, {"无课时安排"}), "");
  EXPECT_FALSE(screen.finished());  // waits for a click
  ASSERT_TRUE(screen.click());
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
}

}  // namespace
}  // namespace velmora::test
