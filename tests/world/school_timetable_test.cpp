// The school timetable of a new world, on the shipped tables and small crafted worlds.
#include "world/school_timetable.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "core/character_record.h"
#include "core/rng.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "support/scoped_game_data.h"
#include "world/map_path.h"
#include "world/school_fixture.h"

namespace velmora {
namespace {

using test::add_character;

// Counts all slots of a school's day, slot 0 included, although slot 0 holds no lesson.
int lesson_slots(int school_id) {
  return static_cast<int>(game_data().config_school_session_data.at(school_id).size());
}

// Lessons in a week: days times slots, less slot 0 of each day. With 5 days and 9 slots that is 5
// x 8 = 40.
int capacity(int school_id) { return game_data().config_school.at(school_id).day * (lesson_slots(school_id) - 1); }

// Gives each test the shipped tables and an empty world. The tables are declared first, so they
// are in place before the world is made.
class SchoolTimetable : public testing::Test {
 protected:
  test::ScopedGameData tables_{test::shipped_school_data()};
  OwnedWorld owned_world_ = make_world();
  Cache& world_ = *owned_world_;
};

TEST_F(SchoolTimetable, SchoolAndGradeFollowTheAge) {
  const std::vector<std::pair<int, SchoolPhase>> cases = {
      {6, {0, 0}}, {7, {0, 0}}, {12, {0, 5}}, {13, {1, 0}}, {15, {1, 2}}, {16, {2, 0}}, {18, {2, 2}}, {19, {0, 0}}};
  // Pairs are school and grade, both from 0. The edges matter: 12 is the last grade of school 0
  // and 13 the first of school 1. Ages outside 7 to 18 fall back to {0, 0}, so this result alone
  // does not show that someone is a pupil.
  for (const auto& [age, expected] : cases) {
    add_character(world_, 1, age);
    EXPECT_EQ(get_character_school_phase(world_, 1), expected) << "age " << age;
  }
}

// Each course needs at least one lesson a week, so a grade with more courses than lessons could
// not be laid out. This guards the data itself; the fault case further down checks how such data
// is reported.
TEST_F(SchoolTimetable, ShippedGradesHaveNoMoreCoursesThanLessonsInTheirWeek) {
  for (const auto& [school_id, phases] : game_data().config_school_phase_course_data)
    for (const auto& [phase, courses] : phases)
      EXPECT_LE(static_cast<int>(courses.size()), capacity(school_id)) << "school " << school_id << " grade " << phase;
}

TEST_F(SchoolTimetable, EveryGradesLessonsFillItsWeekExactly) {
  // A school of 5 days with slots 0 to 8 has 40 lessons a week; the shipped ones have their own.
  test::ScopedGameData nine_slots{test::shipped_school_data([](Json& root) {
    // One more row for school 0, slot 8, raises its slots to nine for this test.
    root["SchoolSession"]["data"].push_back(
        {{"cid", 100}, {"school_id", 0}, {"session", 8}, {"start_time", 1630}, {"end_time", 1710}});
  })};
  ASSERT_EQ(capacity(0), 40);
  // The hours depend on random draws, so several seeds are tried, all on the same world: a new run
  // has to replace the earlier hours, not add to them.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    seed_rng(seed);
    init_phase_course_hour(world_);
    for (const auto& [school_id, phases] : game_data().config_school_phase_course_data)
      for (const auto& [phase, courses] : phases) {
        const auto& hours = course_data(world_).at(school_id).at(phase);
        int sum = 0;
        for (const auto& [course, count] : hours) {
          EXPECT_TRUE(courses.count(course));
          EXPECT_GE(count, 1);
          sum += count;
        }
        // Together with the check that each course belongs to the grade, equal sizes mean that no
        // course was left out.
        EXPECT_EQ(hours.size(), courses.size());
        EXPECT_EQ(sum, capacity(school_id)) << "seed " << seed << " school " << school_id << " grade " << phase;
      }
  }
}

TEST_F(SchoolTimetable, AGradeWithMoreCoursesThanItsWeekIsADataFault) {
  test::ScopedGameData one_slot{test::shipped_school_data([](Json& root) {
    // School 0 keeps slots 0 and 1, so its week has 5 x (2 - 1) = 5 lessons, one too few for the 6
    // courses of grade 0. Rows of other schools stay as they are.
    Json kept = Json::array();
    for (const Json& row : root["SchoolSession"]["data"])
      if (row["school_id"] != 0 || row["session"].get<int>() <= 1) kept.push_back(row);
    root["SchoolSession"]["data"] = kept;  // school 0: 5 days x 1 slot, but 6 or 7 courses
  })};
  try {
    init_phase_course_hour(world_);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    // The message has to name the file, the table, the school and the grade, so that whoever edits
    // the data can find the row.
    EXPECT_NE(std::string(error.what()).find("data/data.json: SchoolPhaseCourse: school 0 grade 0 has 6 courses"),
              std::string::npos)
        << error.what();
  }
}

TEST_F(SchoolTimetable, StartingAgainForgetsTheEarlierWorld) {
  // Leftovers of an earlier world: a teacher's slot, a class with a teacher and an office.
  teacher_school_timetable(world_)[3].push_back({});
  classroom_teacher_data(world_)["Classroom_1"]["4/1/1"][0] = {3};
  add_character(world_, 3, 40).officeroom = {"4", "1", "9"};
  // Besides setting the course hours this call clears what later steps fill, so it must run before
  // them; run afterwards it would wipe out their teachers and offices.
  init_phase_course_hour(world_);
  EXPECT_TRUE(teacher_school_timetable(world_).empty());
  EXPECT_TRUE(classroom_teacher_data(world_).empty());
  EXPECT_TRUE(character_data(world_).at(3).officeroom.empty());
  EXPECT_FALSE(course_data(world_).empty());
}

// Course 1 (mathematics) teaches knowledge 38 with factor 1; every grade gets its own count so
// that the sum tells which school years were added.
class SchoolYears : public SchoolTimetable {
 protected:
  void SetUp() override {
    const std::map<std::pair<int, int>, int> hours = {{{0, 0}, 1}, {{0, 1}, 2},  {{0, 2}, 3},  {{0, 3}, 4},
                                                      {{0, 4}, 5}, {{0, 5}, 6},  {{1, 0}, 10}, {{1, 1}, 20},
                                                      {{1, 2}, 30}, {{2, 0}, 100}, {{2, 1}, 200}, {{2, 2}, 300}};
    // The counts are written directly instead of through init_phase_course_hour, which would draw
    // its own. The keys are school, grade and course.
    for (const auto& [grade, count] : hours) course_data(world_)[grade.first][grade.second][1] = count;
    // Must follow the counts, because the yearly experience is worked out from them.
    init_phase_course_hour_experience(world_);
  }
};

TEST_F(SchoolYears, OneSchoolYearIsFactorTimesLessonsTimes38) {
  // The keys are school, grade and knowledge. The 38 in the last key is the knowledge id, while
  // the 38.0 is the multiplier; that they are equal is chance. Here it is 1 x 30 x 38 = 1140.
  EXPECT_DOUBLE_EQ(course_school_phase_knowledge_experience(world_).at(1).at(2).at(38), 30 * 38.0);
  // Chinese (course 0) also teaches the mother tongue, a language.
  course_data(world_)[0][0] = {{0, 4}};
  // The stored values do not follow a change of the hours by themselves; they have to be computed
  // again.
  init_phase_course_hour_experience(world_);
  EXPECT_DOUBLE_EQ(course_school_phase_language_experience(world_).at(0).at(0).at(0), 4 * 38.0);
  EXPECT_DOUBLE_EQ(course_school_phase_knowledge_experience(world_).at(0).at(0).at(2), 4 * 38.0);
}

TEST_F(SchoolYears, CharactersBringTheYearsBeforeTheirGrade) {
  struct Case {
    const char* name;
    int age;
    int lessons;  // the sum of the weekly counts of the years that count
  };
  const std::vector<Case> cases = {
      {"first grade of the first school", 7, 0},
      {"the first school brings nothing", 9, 0},
      {"grade 0 brings nothing, even in the middle school", 13, 0},
      {"school 1, grade 2: grades 0 and 1 of school 0 only", 15, 1 + 2},
      {"adult (school 2, grade 2): grades 0 and 1 of schools 0 and 1", 30, 1 + 2 + 10 + 20},
      {"too young for school", 5, 0},
  };
  for (const Case& c : cases) {
    Character& pupil = add_character(world_, 1, c.age);
    // The cases share the record of id 1, so what the last case gained has to be cleared first.
    pupil.knowledge.clear();
    pupil.knowledge_interest[38] = 2.0;
    // Only grades below the character's own count, and only in schools below their own. At 15,
    // school 1 grade 2, that is grades 0 and 1 of school 0: 1 + 2 = 3 lessons, and with an
    // interest of 2 a gain of 2 x 38 x 3 = 228.
    init_experience_for_grade(world_, 1);
    // Someone with no years that count may have no entry at all, which is read as 0.
    const double gained = pupil.knowledge.count(38) ? pupil.knowledge.at(38) : 0.0;
    EXPECT_DOUBLE_EQ(gained, 2.0 * 38 * c.lessons) << c.name;
  }
}

TEST_F(SchoolYears, AdultsGrowTheirKnowledgeAndCountItPerCourse) {
  seed_rng(7);
  // An interest of 1 leaves the sums unscaled.
  add_character(world_, 0, 17).knowledge_interest[38] = 1.0;  // the player goes through it too
  add_character(world_, 1, 42).knowledge_interest[38] = 1.0;
  init_character_knowledge(world_);
  // 38 x 33 = 1254 before the years after school; growth then has to land from 1881 up to, but not
  // including, 3135.
  const double school = 38.0 * (1 + 2 + 10 + 20);
  const double grown = character_data(world_).at(1).knowledge.at(38);
  // 24 years after school: v / 12 x 24 x a factor in [0.25, 0.75).
  EXPECT_GE(grown, school * (1 + 2 * 0.25));
  EXPECT_LT(grown, school * (1 + 2 * 0.75));
  // Kept by course first, then by character. Course 1 draws on knowledge 38 with factor 1, so its
  // value equals the knowledge after growth, not the 1254 from school.
  EXPECT_DOUBLE_EQ(teacher_course_experience(world_).at(1).at(1), grown);
  // School 2, grade 1: grade 0 of schools 0 and 1.
  EXPECT_DOUBLE_EQ(character_data(world_).at(0).knowledge.at(38), 38.0 * (1 + 10));
  EXPECT_FALSE(teacher_course_experience(world_).at(1).count(0));  // pupils teach nothing
}

TEST(TeacherLoad, AClassGoesToTheFirstTeacherWithRoomWhoLacksTheCourse) {
  struct Case {
    const char* name;
    int lessons;
    int course;
    int expected;
  };
  const std::vector<Case> cases = {
      {"12 + 7 is over the limit", 7, 5, 2},
      {"12 + 6 fits exactly", 6, 5, 1},
      {"a course the first already teaches", 3, 4, 2},
      {"nobody has room", 18, 5, -1},
  };
  for (const Case& c : cases) {
    TeacherLoad load;
    load.load[1] = 12;
    load.courses[1] = {4};
    load.load[2] = 1;
    // The list order decides, not who has the least to do: with 6 lessons teacher 1 is taken at 12
    // although teacher 2 has only 1. The last case fails for both, since even 1 + 18 = 19 is over
    // 18.
    EXPECT_EQ(choose_class_teacher({1, 2}, load, c.course, c.lessons), c.expected) << c.name;
    // Choosing also books the course on the teacher. With -1 there is nobody to look up.
    if (c.expected > 0) {
      EXPECT_TRUE(load.courses[c.expected].count(c.course)) << c.name;
    }
  }
  TeacherLoad load;
  load.load[1] = 12;
  ASSERT_EQ(choose_class_teacher({1}, load, 5, 6), 1);
  // The lessons are added as well, 12 + 6 = 18, so the next choice made with the same load sees a
  // full teacher.
  EXPECT_EQ(load.load[1], 18);
}

// One grade (school 0, grade 0: group 1) in two classrooms, courses of 9, 5 and 5 lessons.
class ClassTeachers : public SchoolTimetable {
 protected:
  void SetUp() override {
    // Teacher 1 can hold 9 + 5 = 14 of these lessons but not all 19, so one classroom always needs
    // a second teacher.
    course_data(world_)[0][0] = {{0, 9}, {1, 5}, {2, 5}};
    places_["Classroom_1"] = {"r/1", "r/2"};
    places_["Office_1"] = {"r/9"};
  }
  void add_adults(int count) {
    // Ids start at 1, which leaves 0, the player, out. All are 30, and none has any experience
    // unless a test sets it.
    for (int id = 1; id <= count; ++id) add_character(world_, id, 30);
  }
  std::map<std::string, std::map<int, int>> given() const {
    std::map<std::string, std::map<int, int>> teachers;
    // Keeps just the first teacher of each course. It throws when no class was given a teacher, so
    // it is of use only after an order was chosen.
    for (const auto& [room, courses] : classroom_teacher_data(world_).at("Classroom_1"))
      for (const auto& [course, ids] : courses) teachers[room][course] = ids.at(0);
    return teachers;
  }
  PlaceIndex places_;
};

TEST_F(ClassTeachers, TheNumberOfAdultsChoosesTheOrder) {
  // Order A needs 3 per course (9), order B 3 per course over 7 lessons and 1.5 per other (6).
  const std::vector<std::pair<int, TeacherOrder>> cases = {
      {9, TeacherOrder::kA}, {8, TeacherOrder::kB}, {6, TeacherOrder::kB}, {5, TeacherOrder::kNone}};
  // The number of adults is passed in, so no characters are needed. For order B the 9-lesson
  // course counts 3 and the two 5-lesson ones 1.5 each, 6 in all: 8 adults miss order A but are
  // enough for B, 5 are too few for both.
  for (const auto& [adults, order] : cases) EXPECT_EQ(class_teacher_order(world_, adults), order) << adults;
}

TEST_F(ClassTeachers, OrderAFillsOneClassroomAfterTheOther) {
  add_adults(9);
  ASSERT_EQ(init_class_teacher(world_, places_), TeacherOrder::kA);
  using Given = std::map<std::string, std::map<int, int>>;
  // In r/1 teacher 1 reaches 9 + 5 = 14 and has no room for 5 more, so course 2 goes to teacher 2.
  // With course 0 of r/2 teacher 2 also stands at 14, which leaves the other two courses there to
  // teacher 3.
  EXPECT_EQ(given(), (Given{{"r/1", {{0, 1}, {1, 1}, {2, 2}}}, {"r/2", {{0, 2}, {1, 3}, {2, 3}}}}));
}

TEST_F(ClassTeachers, OrderBGivesOneCourseToEveryClassroomFirst) {
  add_adults(6);
  ASSERT_EQ(init_class_teacher(world_, places_), TeacherOrder::kB);
  using Given = std::map<std::string, std::map<int, int>>;
  // Course 1 is given in both rooms before course 2, so teachers 1 and 2 both reach 14. Course 2
  // then needs teacher 3 in r/1 and, because 3 now teaches it, teacher 4 in r/2.
  EXPECT_EQ(given(), (Given{{"r/1", {{0, 1}, {1, 1}, {2, 3}}}, {"r/2", {{0, 2}, {1, 2}, {2, 4}}}}));
}

TEST_F(ClassTeachers, TooFewAdultsLeaveEveryClassWithoutTeacher) {
  add_adults(5);
  EXPECT_EQ(init_class_teacher(world_, places_), TeacherOrder::kNone);
  EXPECT_TRUE(classroom_teacher_data(world_).empty());
  // The later steps still run when no class has a teacher; they must cope with the empty table and
  // book nobody.
  init_class_time_table(world_);
  init_teacher_table(world_, places_);
  EXPECT_TRUE(teacher_school_timetable(world_).empty());
}

TEST_F(ClassTeachers, TheLeastExperiencedTeacherIsTriedFirst) {
  add_adults(9);
  // Experience in course 0, by character id. Teachers 4 to 9 have no entry and count as 0, so they
  // come before 2, 3 and 1.
  teacher_course_experience(world_)[0] = {{1, 500}, {2, 10}, {3, 20}};
  init_class_teacher(world_, places_);
  EXPECT_EQ(given().at("r/1").at(0), 4);  // no experience at all
  // Teacher 4 already teaches course 0, so the second room goes to the next one without
  // experience.
  EXPECT_EQ(given().at("r/2").at(0), 5);
}

TEST_F(ClassTeachers, TeachersGetTheirSlotsTheirDaysAndTheirOffice) {
  add_adults(9);
  init_class_teacher(world_, places_);
  init_class_time_table(world_);
  init_teacher_table(world_, places_);
  const auto& sessions = game_data().config_school_session;
  // Every booked slot is looked up again in the tables it was built from or written to: the
  // class's teacher, the class timetable, the teacher of each lesson and the teacher's working
  // days. A change that updates only one of them shows up here.
  for (const auto& [teacher, slots] : teacher_school_timetable(world_)) {
    EXPECT_EQ(character_data(world_).at(teacher).officeroom, (ScenePath{"r", "9"}));
    for (const TeacherTimeTable& slot : slots) {
      const std::string room = get_map_system_path_str(slot.class_room);
      EXPECT_EQ(classroom_teacher_data(world_).at("Classroom_1").at(room).at(slot.course).at(0), teacher);
      EXPECT_EQ(course_time_table_data(world_).at(0).at(0).at(slot.week_day).at(slot.class_times), slot.course);
      EXPECT_EQ(class_timetable_teacher_data(world_).at(0).at(0).at(room).at(slot.week_day).at(slot.class_times), teacher);
      EXPECT_TRUE(teacher_class_week_day_data(world_).at(teacher).count(slot.week_day));
      // The slot number is no session id: it is first turned into one through the school's own
      // list, and that id leads to the times.
      const auto& session = sessions.at(game_data().config_school_session_data.at(0).at(slot.class_times));
      EXPECT_EQ(slot.time, session.start_time);
      EXPECT_EQ(slot.end_time, session.end_time);
    }
  }
  // Teacher 1 gives 9 + 5 lessons in r/1.
  EXPECT_EQ(teacher_school_timetable(world_).at(1).size(), 14u);
  // This table is keyed by day, slot and teacher, and gives the room as text. Any slot of teacher
  // 1 will do, as all 14 are in r/1.
  EXPECT_EQ(teacher_class_time_table(world_).at(teacher_school_timetable(world_).at(1).front().week_day)
                .at(teacher_school_timetable(world_).at(1).front().class_times)
                .at(1),
            "r/1");
}

TEST_F(ClassTeachers, NoTeacherRecordsMoreThan18Slots) {
  add_character(world_, 1, 30);
  // Given by hand beyond the load limit: 9 + 5 + 5 in r/1 and 9 in r/2.
  classroom_teacher_data(world_)["Classroom_1"]["r/1"] = {{0, {1}}, {1, {1}}, {2, {1}}};
  classroom_teacher_data(world_)["Classroom_1"]["r/2"] = {{0, {1}}};
  init_class_time_table(world_);
  init_teacher_table(world_, places_);
  // The limit is kept a second time while slots are recorded, apart from the check made when a
  // class is given out; lessons beyond it get no slot.
  EXPECT_EQ(teacher_school_timetable(world_).at(1).size(), static_cast<std::size_t>(kMaxTeacherLoad));
}

// The first and the middle school ring different bells: a teacher given a course in both is
// never booked into two rooms at once; a lesson that would collide is taught by nobody.
TEST_F(ClassTeachers, ATeachersSlotsNeverOverlap) {
  add_character(world_, 1, 30);
  // Course 0 once a day in both schools, laid out first, so early in the morning.
  course_data(world_)[0][0] = {{1, 30}, {0, 5}};
  course_data(world_)[1][0] = {{1, 42}, {0, 6}};
  places_["Classroom_7"] = {"m/1"};
  // The same teacher is put into both schools by hand, since the collision is what this test
  // needs.
  classroom_teacher_data(world_)["Classroom_1"]["r/1"] = {{0, {1}}};
  classroom_teacher_data(world_)["Classroom_7"]["m/1"] = {{0, {1}}};
  init_class_time_table(world_);
  init_teacher_table(world_, places_);
  const std::vector<TeacherTimeTable>& slots = teacher_school_timetable(world_).at(1);
  ASSERT_FALSE(slots.empty());
  std::size_t booked = 0;
  for (std::size_t a = 0; a < slots.size(); ++a)
    for (std::size_t b = a + 1; b < slots.size(); ++b)
      if (slots[a].week_day == slots[b].week_day) {
        // The comparison is strict: a lesson that starts in the very minute another ends counts as
        // an overlap.
        EXPECT_TRUE(slots[a].end_time < slots[b].time || slots[b].end_time < slots[a].time)
            << slots[a].week_day << ": " << slots[a].time << " and " << slots[b].time;
      }
  // Who teaches each lesson agrees with the slots: the colliding ones have nobody.
  for (const auto& [school, phases] : class_timetable_teacher_data(world_))
    for (const auto& [phase, rooms] : phases)
      for (const auto& [room, days] : rooms)
        for (const auto& [day, lessons] : days) booked += lessons.size();
  EXPECT_EQ(booked, slots.size());
  // Of the 11 lessons given to the teacher at least one must have been dropped. Without this check
  // the test would also pass if the two schools never collided, and prove nothing.
  EXPECT_LT(booked, 5u + 6u) << "the two schools' morning lessons collide";
}

TEST_F(SchoolTimetable, MainCoursesGetTheirTeachersFirstFromTheOldestGroupDown) {
  // Groups 1 and 2, one classroom each: mathematics (course 1) is a main course of 10 lessons,
  // Chinese (course 0) has 8. Twelve equally new adults choose order A.
  for (int phase : {0, 1}) course_data(world_)[0][phase] = {{1, 10}, {0, 8}};
  // Two grades with two courses each need 4 x 3 = 12 adults for order A; one fewer would choose
  // another order.
  for (int id = 1; id <= 12; ++id) add_character(world_, id, 30);
  PlaceIndex places;
  places["Classroom_1"] = {"a/1"};
  places["Classroom_2"] = {"b/1"};
  ASSERT_EQ(init_class_teacher(world_, places), TeacherOrder::kA);
  auto teacher = [this](const char* tag, const char* room, int course) {
    return classroom_teacher_data(world_).at(tag).at(room).at(course).at(0);
  };
  // Course 1 goes to the older group first, so teacher 1 is taken there. Group 1 then needs
  // teacher 2, because 1 already teaches that course.
  EXPECT_EQ(teacher("Classroom_2", "b/1", 1), 1);
  EXPECT_EQ(teacher("Classroom_1", "a/1", 1), 2);
  EXPECT_EQ(teacher("Classroom_1", "a/1", 0), 1);  // 10 + 8 lessons: teacher 1 is full
  // The other course is given out from group 1 upwards, so teacher 1 is used up by the time group
  // 2 is reached, and teacher 2 ends at 10 + 8 = 18 as well.
  EXPECT_EQ(teacher("Classroom_2", "b/1", 0), 2);
}

// Two school days with slots 1 and 2 make the placement easy to follow by hand.
class ClassTimetable : public testing::Test {
 protected:
  test::ScopedGameData tables_{test::shipped_school_data([](Json& root) {
    // Two days with slots 1 and 2 make four lessons; slot 0 is kept in the table but gets none.
    // The hours set in the tests below add up to exactly these four.
    root["School"]["data"][0]["day"] = 2;
    Json kept = Json::array();
    for (const Json& row : root["SchoolSession"]["data"])
      if (row["school_id"] != 0 || row["session"].get<int>() <= 2) kept.push_back(row);
    root["SchoolSession"]["data"] = kept;
  })};
  using Week = std::map<int, std::map<int, int>>;
  // Copies the week of school 0, grade 0 into plain maps, so that a whole week can be compared
  // with one literal.
  Week week() const {
    Week out;
    for (const auto& [day, slots] : course_time_table_data(world_).at(0).at(0))
      for (const auto& [slot, course] : slots) out[day][slot] = course;
    return out;
  }
  OwnedWorld owned_world_ = make_world();
  Cache& world_ = *owned_world_;
};

TEST_F(ClassTimetable, ACourseAvoidsItsSlotOfThePreviousDay) {
  // Placed last drawn first: course 1 takes day 0 slot 1, then on day 1 skips slot 1.
  course_data(world_)[0][0] = {{0, 2}, {1, 2}};
  init_class_time_table(world_);
  // Course 0 takes what is left: slot 2 on day 0, then slot 1 on day 1, which also differs from
  // its slot of the day before.
  EXPECT_EQ(week(), (Week{{0, {{1, 1}, {2, 0}}}, {1, {{1, 0}, {2, 1}}}}));
}

TEST_F(ClassTimetable, TheLastFreeSlotOfADayIsTakenEvenWhenItRepeats) {
  // Course 1's third lesson wraps to day 0, whose previous day is day 1: slot 2 repeats, but
  // no later slot is left.
  course_data(world_)[0][0] = {{0, 1}, {1, 3}};
  init_class_time_table(world_);
  // Course 1 gets day 0 slot 1, day 1 slot 2 and day 0 slot 2. Leaving that last slot free to
  // avoid the repeat would leave the class a lesson short.
  EXPECT_EQ(week(), (Week{{0, {{1, 1}, {2, 1}}}, {1, {{1, 0}, {2, 1}}}}));
}

TEST_F(SchoolTimetable, AShippedWorldFillsEveryLessonAndKeepsTeachersWithinTheirLoad) {
  seed_rng(11);
  const PlaceIndex& places = test::shipped_places();
  // Ages run from 25 to 54, so all 300 are adults.
  for (int id = 0; id < 300; ++id) add_character(world_, id, 25 + id % 30);
  // The order of these five calls is fixed, as each builds on tables filled before it: the hours,
  // what people know, who teaches which class, when each class has its lessons, and last the slots
  // of each teacher.
  init_phase_course_hour(world_);
  init_character_knowledge(world_);
  ASSERT_EQ(init_class_teacher(world_, places), TeacherOrder::kA);
  init_class_time_table(world_);
  init_teacher_table(world_, places);

  for (const auto& [school_id, phases] : course_data(world_))
    for (const auto& [phase, hours] : phases) {
      const auto& days = course_time_table_data(world_).at(school_id).at(phase);
      std::map<int, int> placed;
      ASSERT_EQ(static_cast<int>(days.size()), game_data().config_school.at(school_id).day);
      for (const auto& [day, slots] : days) {
        // Every slot but slot 0 is filled, so no class has a gap in its day.
        EXPECT_EQ(static_cast<int>(slots.size()), lesson_slots(school_id) - 1);
        for (const auto& [slot, course] : slots) ++placed[course];
      }
      // Each course is placed exactly as often as its weekly count; full days alone would not show
      // one course taking the place of another.
      for (const auto& [course, count] : hours) EXPECT_EQ(placed[course], count);
      // With enough adults every main course has its teacher in every classroom.
      const int group = school_group(school_id, phase);
      for (const auto& [room, courses] : classroom_teacher_data(world_).at(classroom_tag(group)))
        for (const auto& [course, count] : hours)
          if (count > kMainCourseLessons) {
            EXPECT_TRUE(courses.count(course)) << room << " course " << course;
          }
    }
  std::map<int, int> lessons;
  for (const auto& [teacher, slots] : teacher_school_timetable(world_)) {
    EXPECT_LE(slots.size(), static_cast<std::size_t>(kMaxTeacherLoad));
    const Character& who = character_data(world_).at(teacher);
    ASSERT_FALSE(who.officeroom.empty());
    const std::string office = get_map_system_path_str(who.officeroom);
    bool in_an_office = false;
    // Offices are known by the start of their tag, whatever group number follows, so the teacher's
    // room may be any scene under such a tag.
    for (const auto& [tag, scenes] : places)
      if (tag.rfind("Office_", 0) == 0)
        for (const std::string& scene : scenes) in_an_office = in_an_office || scene == office;
    EXPECT_TRUE(in_an_office) << office;
    // Compares every two slots of a teacher on the same day. Each pair is met twice, which does no
    // harm, and the addresses keep a slot from being compared with itself.
    for (const TeacherTimeTable& slot : slots)
      for (const TeacherTimeTable& other : slots)
        if (&slot != &other && slot.week_day == other.week_day) {
          EXPECT_TRUE(slot.end_time < other.time || other.end_time < slot.time) << "teacher " << teacher;
        }
    for (const TeacherTimeTable& slot : slots) {
      const std::string room = get_map_system_path_str(slot.class_room);
      bool is_classroom = false;
      for (const auto& [tag, scenes] : places)
        if (tag.rfind("Classroom_", 0) == 0)
          for (const std::string& scene : scenes) is_classroom = is_classroom || scene == room;
      // A slot must point to a real classroom of the town and not to an office or another scene.
      EXPECT_TRUE(is_classroom) << room;
    }
  }
}

}  // namespace
}  // namespace velmora
