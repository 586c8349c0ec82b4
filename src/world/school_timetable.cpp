/*
 * Provides the lookups and the reset that the timetable steps share. A character's age selects a
 * school and a grade counted from 0, and school_group turns such a pair into one number across
 * schools, from which the classroom and office tags are built.
 */
#include "world/school_timetable.h"

#include <cstdio>
#include <random>

#include "core/character_record.h"
#include "core/place_records.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"

namespace velmora {

SchoolPhase get_character_school_phase(const Cache& cache, int character_id) {
  const int age = character_data(cache).at(character_id).age;
  // Both ends of the range count: with ages 7 to 12, a character of 9 gets phase 2 and one of 12
  // gets phase 5.
  for (const auto& [cid, school] : game_data().config_school)
    if (school.min_age <= age && age <= school.max_age) return {cid, age - school.min_age};
  return {};
}

int random_grade_course(Cache& cache, int character_id) {
  const SchoolPhase grade = get_character_school_phase(cache, character_id);
  const auto& courses = game_data().config_school_phase_course_data;
  auto school = courses.find(grade.school);
  if (school == courses.end()) return 0;
  auto phase = school->second.find(grade.phase);
  if (phase == school->second.end() || phase->second.empty()) return 0;
  // The distribution includes its upper bound, hence size - 1; the empty check above keeps that
  // from wrapping around.
  const std::size_t pick =
      std::uniform_int_distribution<std::size_t>(0, phase->second.size() - 1)(random_engine(cache));
  return *(phase->second.begin() + static_cast<std::ptrdiff_t>(pick));
}

int school_group(int school_id, int phase) {
  const auto& schools = game_data().config_school;
  auto school = schools.find(school_id);
  if (school == schools.end()) return 0;
  // A school starting at 13 puts its phase 2 in group 9. An unknown school gives 0 above.
  return school->second.min_age - 6 + phase;
}

std::string classroom_tag(int group) { return "Classroom_" + std::to_string(group); }
std::string office_tag(int group) { return "Office_" + std::to_string(group); }

void reset_school_timetable(Cache& cache) {
  course_data(cache).clear();
  course_time_table_data(cache).clear();
  course_school_phase_knowledge_experience(cache).clear();
  course_school_phase_language_experience(cache).clear();
  teacher_course_experience(cache).clear();
  classroom_teacher_data(cache).clear();
  teacher_school_timetable(cache).clear();
  teacher_class_week_day_data(cache).clear();
  class_timetable_teacher_data(cache).clear();
  teacher_class_time_table(cache).clear();
  // Only the office is reset on the characters; knowledge and languages already added to them
  // stay.
  for (auto it = character_data(cache).begin(); it != character_data(cache).end(); ++it)
    it.value().officeroom.clear();
}

std::string lesson_time_text(int time) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", time / 100, time % 100);
  return text;
}

}  // namespace velmora
