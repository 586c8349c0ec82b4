// The premises of the school day's goals: clock windows, appetite, lessons held today and a
// teacher's rooms.
#include <gtest/gtest.h>

#include "core/town_records.h"
#include "core/world_tables.h"
#include "premise/premise_world_fixture.h"

namespace velmora::test {
namespace {

class RoutinePremises : public PremiseWorld {
 protected:
  // 14 May 2007 is a Monday, the 13th a Sunday.
  void start_at(int id, int day, int hour, int minute) {
    at(id).behavior.start_time = game_time_at(2007, 5, day, hour, minute);
  }
};

TEST_F(RoutinePremises, ClockWindowsIncludeTheirEndsAndWrapPastMidnight) {
  add(1);
  struct Case {
    int hour, minute;
    const char* premise;
    int met;
  };
  const Case cases[] = {
      {5, 59, "in_breakfast_hours", 0}, {6, 0, "in_breakfast_hours", 1},  {7, 29, "in_breakfast_hours", 1},
      {7, 30, "in_breakfast_hours", 0}, {11, 30, "in_lunch_hours", 1},    {13, 30, "in_lunch_hours", 0},
      {19, 29, "in_dinner_hours", 1},   {23, 0, "in_evening", 1},         {4, 59, "in_evening", 1},
      {5, 0, "in_evening", 0},          {5, 0, "in_morning", 1},          {12, 0, "in_afternoon", 1},
  };
  for (const Case& c : cases) {
    start_at(1, 14, c.hour, c.minute);
    at(1).premise_data.clear();
    EXPECT_EQ(eval(c.premise, 1), c.met) << c.premise << " at " << c.hour << ":" << c.minute;
  }
}

TEST_F(RoutinePremises, AppetiteComesBeforeHunger) {
  add(1);
  at(1).status[27] = 5;
  expect(1, {{"a_little_hungry", 0}, {"hunger", 0}});
  at(1).status[27] = 6;
  expect(1, {{"a_little_hungry", 1}, {"hunger", 0}});
  at(1).status[28] = 16;
  expect(1, {{"a_little_thirsty", 1}, {"thirsty", 1}});
}

TEST_F(RoutinePremises, LessonsHeldTodayAndTheHalfHourBefore) {
  add(1, 10);  // a primary pupil: lessons from 7:30, none on Sunday
  struct Case {
    int day, hour, minute;
    int in_lesson, no_lesson_soon;
  };
  const Case cases[] = {
      {14, 7, 45, 1, 0},   // Monday, first lesson
      {14, 7, 5, 0, 0},    // before it, within the half hour
      {14, 6, 30, 0, 1},   // an hour before
      {14, 12, 30, 0, 1},  // the lunch break
      {13, 7, 45, 0, 1},   // Sunday: the hours alone do not make a lesson
  };
  for (const Case& c : cases) {
    start_at(1, c.day, c.hour, c.minute);
    at(1).premise_data.clear();
    EXPECT_EQ(eval("in_lesson", 1), c.in_lesson) << c.day << " " << c.hour << ":" << c.minute;
    EXPECT_EQ(eval("not_in_lesson", 1), 1 - c.in_lesson);
    EXPECT_EQ(eval("no_lesson_soon", 1), c.no_lesson_soon) << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST_F(RoutinePremises, ATeacherIsInTheRoomOfItsLessonNowOrNext) {
  add(1, 40);
  scene("5/1/3", "Classroom_7");
  scene("5/1/4", "Classroom_7");
  scene("5/1/5", "Office_7");
  place(1, "5/1/3");
  teacher_school_timetable(world)[1] = {TeacherTimeTable{{"5", "1", "4"}, 0, 2, 3, 900, 940},
                                       TeacherTimeTable{{"5", "1", "3"}, 0, 1, 3, 810, 850}};
  start_at(1, 14, 8, 0);  // the 8:10 lesson in 5/1/3 is next
  expect(1, {{"in_teaching_classroom", 1}, {"not_in_teaching_classroom", 0}, {"not_in_office", 1}});
  start_at(1, 14, 8, 55);  // now the 9:00 one in 5/1/4
  expect(1, {{"in_teaching_classroom", 0}, {"not_in_teaching_classroom", 1}});
  start_at(1, 14, 10, 0);  // no more lessons today: neither
  expect(1, {{"in_teaching_classroom", 0}, {"not_in_teaching_classroom", 0}});
  place(1, "5/1/5");
  expect(1, {{"in_office", 1}, {"not_in_office", 0}});
}

}  // namespace
}  // namespace velmora::test
