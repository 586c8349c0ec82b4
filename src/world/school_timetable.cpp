#include "world/school_timetable.h"

#include <cstdio>

#include "data/game_data.h"

namespace velmora {

SchoolPhase get_character_school_phase(const Cache& cache, int character_id) {
  const int age = cache.character_data.at(character_id).age;
  for (const auto& [cid, school] : game_data().config_school)
    if (school.min_age <= age && age <= school.max_age) return {cid, age - school.min_age};
  return {};
}

int school_group(int school_id, int phase) {
  const auto& schools = game_data().config_school;
  auto school = schools.find(school_id);
  if (school == schools.end()) return 0;
  return school->second.min_age - 6 + phase;
}

std::string classroom_tag(int group) { return "Classroom_" + std::to_string(group); }
std::string office_tag(int group) { return "Office_" + std::to_string(group); }

void reset_school_timetable(Cache& cache) {
  cache.course_data.clear();
  cache.course_time_table_data.clear();
  cache.course_school_phase_knowledge_experience.clear();
  cache.course_school_phase_language_experience.clear();
  cache.teacher_course_experience.clear();
  cache.classroom_teacher_data.clear();
  cache.teacher_school_timetable.clear();
  cache.teacher_class_week_day_data.clear();
  cache.class_timetable_teacher_data.clear();
  cache.teacher_class_time_table.clear();
  for (auto it = cache.character_data.begin(); it != cache.character_data.end(); ++it)
    it.value().officeroom.clear();
}

std::string lesson_time_text(int time) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", time / 100, time % 100);
  return text;
}

}  // namespace velmora
