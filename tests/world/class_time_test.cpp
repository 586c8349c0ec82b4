// Whether a character is in a lesson, and what the time line calls that lesson.
#include "world/class_time.h"

#include <gtest/gtest.h>

#include "core/text.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "screens/game_time_info_panel.h"
#include "support/display_capture.h"
#include "support/fresh_process.h"
#include "support/scoped_game_data.h"
#include "world/calendar.h"
#include "world/school_fixture.h"

namespace velmora {
namespace {

using test::add_character;

// 14 May 2007 is a Monday, 13 May a Sunday.
// A moment of May 2007, the month these cases are set in.
long long may_2007(int day, int hour, int minute) { return from_civil_time(2007, 5, day, hour, minute); }

class ClassTimeTest : public testing::Test {
 protected:
  void SetUp() override {
    // An adult teaching mathematics (course 1) on Monday in slot 1 of the first school.
    add_character(world_, 5, 35);
    // Bounds read as hour times 100 plus minute: 8:30 becomes 830, which lies between 810 and 850.
    TeacherTimeTable slot;
    slot.class_room = {"4", "1", "1"};
    slot.week_day = 0;
    slot.class_times = 1;
    slot.course = 1;
    slot.time = 810;
    slot.end_time = 850;
    // Only character 5 gets a slot. Character 6 has the same age, so the slot is the one thing
    // that sets the two apart.
    teacher_school_timetable(world_)[5].push_back(slot);
    add_character(world_, 6, 35);
  }
  // Members are built in this order and destroyed in reverse, so the world is made after the
  // process state and tables and goes before them. world_ must stay below owned_world_, which it
  // refers to.
  test::FreshProcessState fresh_;
  test::ScopedGameData tables_{test::shipped_school_data()};
  OwnedWorld owned_world_ = make_world();
  Cache& world_ = *owned_world_;
};

TEST_F(ClassTimeTest, PupilsFollowTheirSchoolsSlotsTeachersTheirOwn) {
  struct Case {
    const char* name;
    int id;
    int age;
    long long time;
    ClassTime expected;
  };
  // The expected values are: in class, school, week day, slot, course. A pupil's course is -1,
  // since only a teacher's slot carries one, and {} means not in class. Both ends of a slot count,
  // as 7:50 and 8:35 show.
  const std::vector<Case> cases = {
      {"a pupil on Sunday morning: the week day is not asked", 1, 10, may_2007(13, 10, 0), {1, 0, 6, 3, -1}},
      {"the first school's morning reading", 1, 10, may_2007(14, 7, 45), {1, 0, 0, 0, -1}},
      {"a 16-year-old keeps the senior school's times", 1, 16, may_2007(14, 7, 45), {}},
      {"the senior school's first slot, start minute included", 1, 16, may_2007(14, 7, 50), {1, 2, 0, 1, -1}},
      {"the end minute still belongs to the slot", 1, 16, may_2007(14, 8, 35), {1, 2, 0, 1, -1}},
      {"between two slots", 1, 13, may_2007(14, 9, 50), {}},
      {"a teacher in its Monday slot", 5, 35, may_2007(14, 8, 30), {1, 0, 0, 1, 1}},
      {"the same teacher on Tuesday", 5, 35, may_2007(15, 8, 30), {}},
      {"an adult without slots", 6, 35, may_2007(14, 8, 30), {}},
  };
  for (const Case& c : cases) {
    // Sets the age for this case. A teacher's slots are kept apart in the timetable, so adding
    // character 5 again does not lose them.
    add_character(world_, c.id, c.age);
    game_time(world_) = c.time;
    EXPECT_EQ(judge_character_in_class_time(world_, c.id), c.expected) << c.name;
  }
}

TEST_F(ClassTimeTest, TheBehavioursStartGoesBeforeTheClock) {
  // By the clock it is noon, when a 10-year-old has no lesson; only the start at 8:20 can give
  // slot 1.
  add_character(world_, 1, 10).behavior.start_time = may_2007(14, 8, 20);
  game_time(world_) = may_2007(14, 12, 0);
  EXPECT_EQ(judge_character_in_class_time(world_, 1), (ClassTime{1, 0, 0, 1, -1}));
}

TEST_F(ClassTimeTest, TheLessonIsNamedFromTheTimetable) {
  // The indices are school, grade, week day and slot. A 10-year-old reads this entry, a 9-year-old
  // does not.
  course_time_table_data(world_)[0][3][0][1] = 2;  // fourth grade, Monday slot 1: English
  struct Case {
    const char* name;
    int id;
    int age;
    long long time;
    std::string text;
  };
  // Slot 0 has a fixed name that needs no timetable entry, and an empty entry falls back to
  // self-study. The teacher's lesson comes from the course in its own slot, not from the pupils'
  // table.
  const std::vector<Case> cases = {
      {"morning reading", 1, 10, may_2007(14, 7, 40), "早读课"},
      {"a course of the pupil's grade", 1, 10, may_2007(14, 8, 20), "英语"},
      {"a slot the timetable leaves empty", 1, 10, may_2007(14, 9, 20), "自习课"},
      {"another grade at the same time", 1, 9, may_2007(14, 8, 20), "自习课"},
      {"a teacher's course", 5, 35, may_2007(14, 8, 20), "数学"},
      {"not in class", 1, 10, may_2007(14, 12, 0), ""},
  };
  for (const Case& c : cases) {
    add_character(world_, c.id, c.age);
    game_time(world_) = c.time;
    EXPECT_EQ(class_time_lesson_text(world_, c.id), c.text) << c.name;
  }
}

TEST_F(ClassTimeTest, TheTimeLineEndsWithTheLessonInParentheses) {
  // The panel is given no id, so the lesson it shows is that of character 0.
  add_character(world_, 0, 10);
  course_time_table_data(world_)[0][3][0][1] = 2;
  game_time(world_) = may_2007(14, 8, 20);
  school_longitude(world_) = 121.5;
  school_latitude(world_) = 31.2;
  GameTimeInfoPanel line(world_, 120);
  line.draw();
  // Draining also empties the capture. Otherwise the noon check below would still find the lesson
  // from this first drawing.
  const std::string text = test::drain_display().text;
  EXPECT_NE(text.find("(上学) (英语) "), std::string::npos) << text;
  game_time(world_) = may_2007(14, 12, 0);
  GameTimeInfoPanel(world_, 120).draw();
  EXPECT_EQ(test::drain_display().text.find("(英语)"), std::string::npos);
}

}  // namespace
}  // namespace velmora
