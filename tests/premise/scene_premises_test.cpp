// Where a character is, who is with it, when its behaviour happens and the cafeteria's stock.
#include <string>
#include <tuple>
#include <utility>

#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "premise/premise_world_fixture.h"
#include "world/sky.h"

namespace velmora::test {
namespace {

class ScenePremises : public PremiseWorld {
 protected:
  void SetUp() override {
    add(0, 17);
    add(1, 16);
    school_longitude(world) = 121.5;
    school_latitude(world) = 31.2;
  }
  void start_at(int id, int year, int month, int day, int hour, int minute) {
    at(id).behavior.start_time = game_time_at(year, month, day, hour, minute);
  }
};

TEST_F(ScenePremises, KindOfSceneByTag) {
  struct Case {
    const char* tag;
    const char* in;
    const char* not_in;  // nullptr when the kind has no "not" form
  };
  const Case cases[] = {{"Square", "in_square", nullptr},
                        {"Cafeteria", "in_cafeteria", "no_in_cafeteria"},
                        {"Restaurant", "in_restaurant", "no_in_restaurant"},
                        {"SwimmingPool", "in_swimming_pool", nullptr},
                        {"Shop", "in_shop", nullptr},
                        {"Toilet", "in_toilet", "not_in_toilet"},
                        {"MusicClassroom", "in_music_classroom", "not_in_music_classroom"},
                        {"Rooftop", "in_rooftop_scene", nullptr}};
  scene("2", "Corridor");
  for (const Case& c : cases) {
    scene("1", c.tag);
    place(1, "1");
    EXPECT_EQ(eval(c.in, 1), 1) << c.in;
    if (c.not_in) {
      EXPECT_EQ(eval(c.not_in, 1), 0) << c.not_in;
    }
    place(1, "2");
    EXPECT_EQ(eval(c.in, 1), 0) << c.in;
    if (c.not_in) {
      EXPECT_EQ(eval(c.not_in, 1), 1) << c.not_in;
    }
  }
  // Standing in no known scene is not being in any kind of place.
  at(1).position = {"404"};
  expect(1, {{"in_cafeteria", 0}, {"no_in_cafeteria", 1}});
}

TEST_F(ScenePremises, FixedPlacesAndOwnRooms) {
  struct Case {
    const char* path;
    int fountain, item_shop, no_item_shop, union_office, grove, no_grove;
  };
  for (const Case& c : {Case{"8", 1, 0, 1, 0, 0, 1}, Case{"11", 0, 1, 0, 0, 0, 1}, Case{"3/1/4", 0, 0, 1, 1, 0, 1},
                        Case{"3/1", 0, 0, 1, 0, 0, 1}, Case{"8/1", 0, 0, 1, 0, 0, 1}, Case{"7/2", 0, 0, 1, 0, 1, 0},
                        Case{"7", 0, 0, 1, 0, 1, 0}}) {
    place(1, c.path);
    expect(1, {{"in_fountain", c.fountain}, {"in_item_shop", c.item_shop}, {"no_in_item_shop", c.no_item_shop},
               {"in_student_union_office", c.union_office}, {"in_grove", c.grove}, {"no_in_grove", c.no_grove}});
  }

  add(2, 16);
  target(1, 2);
  at(1).classroom = "2/5";
  at(1).dormitory = "6/1";
  at(2).dormitory = "6/2";
  place(1, "2/5");
  expect(1, {{"in_classroom", 1}, {"no_in_classroom", 0}, {"in_dormitory", 0}, {"not_in_dormitory", 1},
             {"in_target_dormitory", 0}});
  place(1, "6/1");
  expect(1, {{"in_classroom", 0}, {"no_in_classroom", 1}, {"in_dormitory", 1}, {"not_in_dormitory", 0}});
  place(1, "6/2");
  expect(1, {{"in_target_dormitory", 1}});
}

TEST_F(ScenePremises, CompanyInTheScene) {
  add(2);
  add(3);
  place(0, "9");
  place(1, "1");
  expect(1, {{"scene_have_other_character", 0}, {"scene_no_have_other_character", 1},
             {"have_other_target_in_scene", 0}, {"no_have_other_target_in_scene", 1},
             {"scene_character_only_player_and_one", 0}, {"in_player_scene", 0}});
  place(0, "1");
  expect(1, {{"scene_have_other_character", 1}, {"scene_no_have_other_character", 0},
             {"no_have_other_target_in_scene", 1}, {"scene_character_only_player_and_one", 1},
             {"in_player_scene", 1}});
  place(2, "1");
  expect(1, {{"have_other_target_in_scene", 1}, {"no_have_other_target_in_scene", 0},
             {"scene_character_only_player_and_one", 0}});

  // Playing alone is not someone else playing.
  at(1).behavior.behavior_id = 6;
  expect(1, {{"have_play_piano_in_scene", 0}});
  at(2).behavior.behavior_id = 6;
  at(3).behavior.behavior_id = 7;
  place(3, "2");
  expect(1, {{"have_play_piano_in_scene", 1}, {"have_singing_in_scene", 0}});
  place(3, "1");
  expect(1, {{"have_singing_in_scene", 1}});

  expect(1, {{"has_no_character_scene", 0}});
  no_character_scene_set(world).insert("5");
  expect(1, {{"has_no_character_scene", 1}});
}

TEST_F(ScenePremises, WalkingTowardThePlayer) {
  place(0, "3");
  place(1, "1");
  expect(1, {{"player_in_target_scene", 0}, {"player_not_in_target_scene", 1}});
  at(1).behavior.move_target = {"3"};
  expect(1, {{"player_in_target_scene", 1}, {"player_not_in_target_scene", 0}});
  at(1).behavior.move_target = {"4"};
  expect(1, {{"player_in_target_scene", 0}, {"player_not_in_target_scene", 1}});
  // The player itself meets neither.
  at(0).behavior.move_target = {"3"};
  expect(0, {{"player_in_target_scene", 0}, {"player_not_in_target_scene", 0}});
}

TEST_F(ScenePremises, HoursOfTheBehavioursStart) {
  for (auto [hour, minute, sleep, awake, siesta] :
       {std::tuple{4, 59, 1, 0, 0}, {5, 0, 0, 1, 0}, {11, 59, 0, 1, 0}, {12, 0, 0, 1, 1}, {15, 59, 0, 1, 1},
        {16, 0, 0, 1, 0}, {21, 59, 0, 1, 0}, {22, 0, 1, 0, 0}, {0, 0, 1, 0, 0}}) {
    start_at(1, 2026, 3, 2, hour, minute);
    expect(1, {{"in_sleep_time", sleep}, {"no_in_sleep_time", awake}, {"in_siesta_time", siesta}});
  }
  // The hour is the behaviour's, not the world clock's.
  start_at(1, 2026, 3, 2, 13, 0);
  game_time(world) = game_time_at(2026, 3, 2, 23, 0);
  expect(1, {{"in_siesta_time", 1}, {"in_sleep_time", 0}});
}

TEST_F(ScenePremises, MealsFollowTheSunsPhaseAtTheStart) {
  // Walk a day minute by minute: each meal premise holds exactly when the sun stands in its
  // phase, and each holds at some time of the day.
  int breakfast = 0, lunch = 0, dinner = 0;
  for (int minute = 0; minute < 24 * 60; minute += 10) {
    start_at(1, 2026, 3, 2, minute / 60, minute % 60);
    const int phase = get_sun_time(world, at(1).behavior.start_time);
    expect(1, {{"in_breakfast_time", phase == 4}, {"in_lunch_time", phase == 7}, {"in_dinner_time", phase == 9}});
    breakfast += eval("in_breakfast_time", 1);
    lunch += eval("in_lunch_time", 1);
    dinner += eval("in_dinner_time", 1);
  }
  EXPECT_GT(breakfast, 0);
  EXPECT_GT(lunch, 0);
  EXPECT_GT(dinner, 0);
}

TEST_F(ScenePremises, SeasonsAndFullMoonFallBackToTheClock) {
  struct Case {
    int month, day;
    int spring, summer, fall, winter;
  };
  for (const Case& c : {Case{4, 15, 1, 0, 0, 0}, Case{7, 15, 0, 1, 0, 0}, Case{10, 15, 0, 0, 1, 0},
                        Case{1, 10, 0, 0, 0, 1}}) {
    start_at(1, 2026, c.month, c.day, 12, 0);
    expect(1, {{"is_spring", c.spring}, {"is_summer", c.summer}, {"is_fall", c.fall}, {"is_winter", c.winter}});
    // Without a start the clock decides.
    at(1).behavior.start_time = 0;
    game_time(world) = game_time_at(2026, c.month, c.day, 12, 0);
    expect(1, {{"is_spring", c.spring}, {"is_summer", c.summer}, {"is_fall", c.fall}, {"is_winter", c.winter}});
    game_time(world) = 0;
  }
  // The full moon of 3 March 2026; a new moon a fortnight later.
  start_at(1, 2026, 3, 3, 20, 0);
  expect(1, {{"tonight_is_full_moon", 1}});
  start_at(1, 2026, 3, 18, 20, 0);
  expect(1, {{"tonight_is_full_moon", 0}});
  at(1).behavior.start_time = 0;
  game_time(world) = game_time_at(2026, 3, 3, 20, 0);
  expect(1, {{"tonight_is_full_moon", 1}});
}

TEST_F(ScenePremises, ClassTimeOfPupilsReadsTheirOwnSchool) {
  // 16: the senior school, whose lessons start at 7:00, 7:50, ...; the primary school's
  // first lesson runs 7:30 to 8:00.
  start_at(1, 2026, 3, 2, 7, 45);
  expect(1, {{"in_class_time", 0}, {"not_in_class_time", 1}});
  start_at(1, 2026, 3, 2, 7, 50);
  expect(1, {{"in_class_time", 1}, {"not_in_class_time", 0}});
  // Any day of the week: pupils are judged by the lesson times alone.
  start_at(1, 2026, 3, 8, 10, 0);
  expect(1, {{"in_class_time", 1}});
  at(1).age = 10;
  start_at(1, 2026, 3, 2, 7, 45);
  expect(1, {{"in_class_time", 1}});
}

TEST_F(ScenePremises, ApproachingTheNextLesson) {
  // Senior school lesson starting at 9:50.
  for (auto [hour, minute, expected] : {std::tuple{9, 5, 0}, {9, 19, 0}, {9, 20, 1}, {9, 49, 1}, {9, 50, 0}}) {
    start_at(1, 2026, 3, 2, hour, minute);
    expect(1, {{"approaching_class_time", expected}});
  }
  // After the last lesson of the day there is none to approach.
  start_at(1, 2026, 3, 2, 19, 30);
  expect(1, {{"approaching_class_time", 0}});

  // An adult: only its own lessons of that week day count.
  add(5, 30);
  start_at(5, 2026, 3, 2, 13, 40);  // a Monday
  expect(5, {{"approaching_class_time", 0}});
  teacher_school_timetable(world)[5] = {TeacherTimeTable{{"2", "5"}, 1, 5, 0, 1400, 1445}};
  expect(5, {{"approaching_class_time", 0}});
  teacher_school_timetable(world)[5].push_back(TeacherTimeTable{{"2", "5"}, 0, 5, 0, 1410, 1455});
  expect(5, {{"approaching_class_time", 1}});
}

TEST_F(ScenePremises, TeacherInThePupilsClassroom) {
  // A middle-school pupil (school 1, grade 1) with lessons on Mondays; its lesson at 10:10
  // is period 3 (10:00 to 10:45).
  Character& pupil = add(2, 14);
  pupil.classroom = "2/5";
  start_at(2, 2026, 3, 2, 10, 10);
  add(7, 35);
  scene("2/5");
  place(7, "2/6");
  course_time_table_data(world)[1][1][0][3] = 4;
  expect(2, {{"teacher_no_in_classroom", 1}, {"teacher_in_classroom", 0}});  // no teacher assigned
  class_timetable_teacher_data(world)[1][1]["2/5"][0][3] = 7;
  expect(2, {{"teacher_no_in_classroom", 1}, {"teacher_in_classroom", 0}});
  place(7, "2/5");
  expect(2, {{"teacher_no_in_classroom", 0}, {"teacher_in_classroom", 1}});

  // Sunday is no school day of the middle school; January is a holiday.
  start_at(2, 2026, 3, 8, 10, 10);
  expect(2, {{"teacher_no_in_classroom", 1}});
  start_at(2, 2026, 1, 12, 10, 10);
  expect(2, {{"teacher_no_in_classroom", 1}});
  // A week day the class timetable does not have.
  start_at(2, 2026, 3, 3, 10, 10);
  expect(2, {{"teacher_no_in_classroom", 1}});
  // Without a classroom (looked up again: adding the teacher may have moved the pupil's record).
  start_at(2, 2026, 3, 2, 10, 10);
  at(2).classroom.clear();
  expect(2, {{"teacher_no_in_classroom", 1}});
}

TEST_F(ScenePremises, StudentsInTheTeachersClassroom) {
  add(5, 30);
  add(7, 14);
  add(8, 14);
  teacher_school_timetable(world)[5] = {TeacherTimeTable{{"2", "5"}, 0, 3, 0, 1000, 1045},
                                       TeacherTimeTable{{"2", "6"}, 0, 5, 0, 1400, 1445}};
  classroom_students_data(world)["2/5"] = {7};
  classroom_students_data(world)["2/6"] = {8};
  scene("2/5");
  scene("2/6");
  place(7, "2/5");
  place(8, "9");
  // During the first lesson its end is the nearest time: that lesson's room is judged.
  start_at(5, 2026, 3, 2, 10, 10);
  expect(5, {{"have_students_in_classroom", 1}});
  // Between lessons the next one's room is judged, and its pupil is elsewhere.
  start_at(5, 2026, 3, 2, 11, 0);
  expect(5, {{"have_students_in_classroom", 0}});
  place(8, "2/6");
  expect(5, {{"have_students_in_classroom", 1}});
  // After the day's lessons, or on a day without any, nothing is judged.
  start_at(5, 2026, 3, 2, 15, 0);
  expect(5, {{"have_students_in_classroom", 0}});
  start_at(5, 2026, 3, 3, 10, 10);
  expect(5, {{"have_students_in_classroom", 0}});
  // Pupils and adults without lessons never meet it.
  at(1).behavior.start_time = at(5).behavior.start_time;
  expect(1, {{"have_students_in_classroom", 0}});
  add(6, 40);
  expect(6, {{"have_students_in_classroom", 0}, {"approaching_class_time", 0}});

  // The afternoon lesson listed first: before school the morning one still comes first, and
  // during it its own room is judged.
  std::swap(teacher_school_timetable(world)[5][0], teacher_school_timetable(world)[5][1]);
  place(8, "9");
  for (int hour : {9, 10}) {
    SCOPED_TRACE(hour);
    start_at(5, 2026, 3, 2, hour, 10);
    place(7, "2/5");
    expect(5, {{"have_students_in_classroom", 1}});
    place(7, "9");
    place(8, "2/6");
    expect(5, {{"have_students_in_classroom", 0}});
    place(8, "9");
  }
}

TEST_F(ScenePremises, CafeteriaLooksAtTheFirstFoodOfEachKind) {
  expect(1, {{"cafeteria_has_food", 0}, {"cafeteria_has_drink", 0}});
  Food raw;
  Food soup;
  soup.eat = true;
  soup.feel[28] = 3;
  restaurant_data(world)[1LL]["a"] = raw;
  restaurant_data(world)[1LL]["b"] = soup;  // behind an uneatable first food: not offered
  restaurant_data(world)[std::string("2")];  // an empty kind
  expect(1, {{"cafeteria_has_food", 0}, {"cafeteria_has_drink", 0}});
  Food bread;
  bread.eat = true;
  bread.feel[27] = 3;
  restaurant_data(world)[3LL]["c"] = bread;
  expect(1, {{"cafeteria_has_food", 1}, {"cafeteria_has_drink", 0}});
  restaurant_data(world)[4LL]["d"] = soup;
  expect(1, {{"cafeteria_has_drink", 1}});
}

}  // namespace
}  // namespace velmora::test
