#pragma once
// The school timetable of a new world: how many lessons each grade has of each course, the
// weekly class timetable, which teacher takes which course in which classroom, every
// teacher's own teaching slots, and the knowledge that earlier school years left with every
// character. Generated once per new world, in the order the new-game set-up calls the steps:
//
//   init_phase_course_hour        (starts from empty tables)
//   ... the characters' interests ...
//   init_character_knowledge
//   init_class_teacher
//   init_class_time_table
//   init_teacher_table
//
// Grades of the three schools share classrooms by age: classroom group g (1 to 12) is a
// pupil's age minus 6, its classrooms are the scenes tagged "Classroom_" + g and its
// teachers' offices those tagged "Office_" + g.
#include <string>
#include <utility>
#include <vector>

#include "core/world_fwd.h"
#include "world/map_loader.h"

namespace velmora {

// The most lessons a teacher gives in a week.
inline constexpr int kMaxTeacherLoad = 18;
// Teaching weeks in a school year.
inline constexpr int kSchoolWeeksPerYear = 38;
// Courses with more lessons than this a week are the main courses, which get their teachers
// first, from group 12 down.
inline constexpr int kMainCourseLessons = 9;

struct SchoolPhase {
  int school = 0;
  int phase = 0;
  bool operator==(const SchoolPhase&) const = default;
};

// The first school (in table order) whose age range holds the character's age, and the grade
// age - min_age in it; (0, 0) when no school fits.
SchoolPhase get_character_school_phase(const Cache& cache, int character_id);
// A course of the character's school and grade drawn from the world's engine; 0 when the
// grade has none.
int random_grade_course(Cache& cache, int character_id);

// Classroom group of a grade: a pupil's age minus 6 (grade p of a school starting at 7 is
// group 1 + p).
int school_group(int school_id, int phase);
std::string classroom_tag(int group);  // "Classroom_" + group
std::string office_tag(int group);     // "Office_" + group

// Empties every table of the timetable and every character's office, so that a world
// generated again starts from nothing.
void reset_school_timetable(Cache& cache);

// Weekly lessons of every grade (`course_data`), then the experience a school year of them
// gives. Starts by emptying every timetable table. Throws std::runtime_error naming the data
// file when a grade has more courses than lessons in its week.
void init_phase_course_hour(Cache& cache);
// Experience of one school year per school, grade and skill: factor x lessons per week x 38,
// summed over the grade's courses.
void init_phase_course_hour_experience(Cache& cache);

// Adds the experience of the character's earlier school years to its knowledge and languages,
// each scaled by the character's interest in it: the grades below its own grade in every
// school below its own. An adult counts as being in the last grade of the last school.
void init_experience_for_grade(Cache& cache, int character_id);
// How eagerly a character learns a skill: its interest in it (`interests` is one of its
// interest tables). Generation gives every character an interest in every skill, so one
// without it learns at the plain rate, 1.
double interest_in(const OrderedMap<int, double>& interests, int skill_id);
// The same, for a walk over many skills: tries the place `hint` first (see find_from).
double interest_from(const OrderedMap<int, double>& interests, int skill_id, std::size_t& hint);
// Earlier school years for every character (the player included), then, for adults, the
// growth of their years since school and their experience total per course.
void init_character_knowledge(Cache& cache);

// Lessons given so far this generation and the courses each teacher already has.
struct TeacherLoad {
  OrderedMap<int, int> load;
  OrderedMap<int, OrderedSet<int>> courses;
};

// The first of `candidates` (already in the order to try) whose load plus `lessons` stays
// within kMaxTeacherLoad and who does not teach `course` yet; it is charged with the lessons.
// -1 when nobody can take it.
int choose_class_teacher(const std::vector<int>& candidates, TeacherLoad& load, int course, int lessons);

enum class TeacherOrder { kNone, kA, kB };
// Which way classrooms get their teachers for `teacher_count` adults: order A when there are
// enough for three per course of every grade, order B when enough for three per course of
// more than 7 lessons and one and a half per smaller course, else none.
TeacherOrder class_teacher_order(const Cache& cache, int teacher_count);
// Gives every classroom a teacher per course (`classroom_teacher_data`). Returns the order used.
TeacherOrder init_class_teacher(Cache& cache, const PlaceIndex& places = place_data());

// Lays every grade's weekly lessons out over its school days and lesson slots.
void init_class_time_table(Cache& cache);

// Every teacher's teaching slots, the days it teaches, who teaches each lesson of each
// classroom, and the teacher's office.
void init_teacher_table(Cache& cache, const PlaceIndex& places = place_data());

// A lesson time written as hour x 100 + minute, as "8:05".
std::string lesson_time_text(int time);

}  // namespace velmora
