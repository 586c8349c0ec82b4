#include <gtest/gtest.h>

#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "settle/settle_fixture.h"
#include "world/calendar.h"
#include "world/map_path.h"

namespace velmora::test {
namespace {

using ExperienceEffects = SettleTest;

TEST_F(ExperienceEffects, FixedGainsScaleWithTimeSizeAndTheLearnersInterest) {
  struct Case {
    const char* effect;
    int add_time;
    bool language;
    int skill;
    int learner;
    double interest;  // the learner's; negative: none recorded
    double gain;
    bool recorded;
  };
  const Case cases[] = {
      {"add_medium_physics_experience", 10, false, 40, kActor, 1.5, 0.75, true},
      {"target_add_large_english_experience", 20, true, 1, kTarget, 1, 2, false},
      {"add_small_mathematics_experience", 100, false, 38, kActor, 0, 0, true},
      {"add_large_mathematics_experience", 100, false, 38, kActor, -1, 10, true},
      // Stems whose ids are easy to get wrong: after the reserved 9, the spellings kept as
      // they are, the last of each list.
      {"add_small_ethic_experience", 100, false, 0, kActor, 1, 1, true},
      {"add_small_computer_experience", 100, false, 10, kActor, 1, 1, true},
      {"add_small_becteriology_experience", 100, false, 49, kActor, 1, 1, true},
      {"add_small_practise_divination_experience", 100, false, 58, kActor, 1, 1, true},
      {"target_add_medium_ritual_experience", 10, false, 62, kTarget, 2, 1, false},
      {"add_small_chinese_experience", 100, true, 0, kActor, 1, 1, true},
      {"add_large_old_sinitic_experience", 10, true, 11, kActor, 0.5, 0.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    Character& learner = character(c.learner);
    auto& values = c.language ? learner.language : learner.knowledge;
    auto& interests = c.language ? learner.language_interest : learner.knowledge_interest;
    values.clear();
    interests.clear();
    if (c.interest >= 0) interests[c.skill] = c.interest;
    values[c.skill] = 3;
    const CharacterStatusChange change = run(c.effect, c.add_time);
    EXPECT_NEAR(values[c.skill], 3 + c.gain, 1e-9);
    EXPECT_EQ(values.size(), 1u);
    if (c.recorded) {
      const auto& recorded = c.language ? change.language : change.knowledge;
      ASSERT_TRUE(recorded.contains(c.skill));
      EXPECT_NEAR(recorded.at(c.skill), c.gain, 1e-9);
      EXPECT_EQ(recorded.size(), 1u);
    } else {
      EXPECT_TRUE(empty_change(change));
    }
  }
}

TEST_F(ExperienceEffects, NoGainWithoutTimeOrForTheDead) {
  actor().knowledge_interest[40] = 1;
  EXPECT_TRUE(empty_change(run("add_large_physics_experience", 0)));
  target().dead = 1;
  EXPECT_TRUE(empty_change(run("target_add_large_physics_experience", 10)));
  EXPECT_FALSE(target().knowledge.contains(40));
  actor().dead = 1;
  EXPECT_TRUE(empty_change(run("add_large_physics_experience", 10)));
  EXPECT_FALSE(actor().knowledge.contains(40));
}

TEST_F(ExperienceEffects, AttendingAClassGivesTheCoursesBaseForALessonOfFortyFiveMinutes) {
  actor().behavior.course_id = kCourse;
  actor().knowledge_interest[38] = 1;
  actor().language_interest[1] = 2;
  CharacterStatusChange change = run("add_small_attend_class_experience", 45);
  EXPECT_NEAR(actor().knowledge[38], 90, 1e-9);
  EXPECT_NEAR(actor().language[1], 90, 1e-9);
  EXPECT_NEAR(change.knowledge.at(38), 90, 1e-9);
  EXPECT_NEAR(change.language.at(1), 90, 1e-9);

  // A course the tables do not know teaches nothing.
  actor().behavior.course_id = 77;
  EXPECT_TRUE(empty_change(run("add_small_attend_class_experience", 45)));
}

TEST_F(ExperienceEffects, ATeacherPassesOnAShareOfItsOwnLevelToThePupilsPresent) {
  // Actor 1 teaches course 3 in the hall; pupils 3 and 4 belong to the class, 5 does not.
  actor().behavior.course_id = kCourse;
  actor().behavior.start_time = kNow;
  actor().knowledge[38] = 5000;
  actor().language[1] = 2000;
  actor().language_interest[1] = 0.5;
  for (int id : {3, 4, 5}) {
    character_data(world)[id] = crafted_character(id, "学生");
    character(id).knowledge_interest[38] = 1.2;
    character(id).language_interest[1] = 3;
  }
  place(3, kHall);
  place(4, kGarden);  // of the class, but elsewhere
  place(5, kHall);    // here, but of another class
  classroom_students_data(world)[kHall] = {3, 4};

  // The room is the one of the teaching slot running when the lesson began, never the
  // teacher's own classroom: without a slot nobody is taught.
  actor().classroom = kHall;
  run("add_students_course_experience_for_in_classroom", 45);
  EXPECT_FALSE(character(3).knowledge.contains(38));
  actor().classroom.clear();
  const CivilTime now = to_civil_time(kNow);
  teacher_school_timetable(world)[kActor] = {
      TeacherTimeTable{get_map_system_path_for_str(kGarden), (now.week_day + 1) % 7, 1, kCourse, 0, 2359},
      TeacherTimeTable{get_map_system_path_for_str(kHall), now.week_day, 2, kCourse, 0, 2359}};

  for (int add_time : {1, 90}) {
    SCOPED_TRACE(add_time);
    const CharacterStatusChange change = run("add_students_course_experience_for_in_classroom", add_time);
    EXPECT_TRUE(empty_change(change));
  }
  // Twice 5 x the pupil's interest in mathematics, whatever the lesson's length; English at
  // the teacher's own interest.
  EXPECT_NEAR(character(3).knowledge[38], 2 * 5000.0 / 1000 * 1.2, 1e-9);
  EXPECT_NEAR(character(3).language[1], 2 * 2000.0 / 1000 * 0.5, 1e-9);
  for (int id : {4, 5}) {
    EXPECT_FALSE(character(id).knowledge.contains(38)) << id;
    EXPECT_FALSE(character(id).language.contains(1)) << id;
  }
  EXPECT_EQ(actor().knowledge[38], 5000);

  // A teacher knowing nothing of the subject passes nothing on, and gets the entry at 0.
  actor().knowledge.erase(38);
  run("add_students_course_experience_for_in_classroom", 45);
  EXPECT_NEAR(character(3).knowledge[38], 12, 1e-9);
  EXPECT_EQ(actor().knowledge.at(38), 0);
}

}  // namespace
}  // namespace velmora::test
