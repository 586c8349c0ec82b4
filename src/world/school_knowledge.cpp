// What earlier school years taught every character, the growth of an adult's knowledge in
// the years since, and each adult's experience total per course (which decides teaching).
#include <iterator>

#include "core/character_record.h"
#include "core/rng.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/class_time.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

void add_school_year(OrderedMap<int, double>& values, const OrderedMap<int, double>& interests,
                     const OrderedMap<int, OrderedMap<int, OrderedMap<int, double>>>& year_experience,
                     int school_id, int phase) {
  auto school = year_experience.find(school_id);
  if (school == year_experience.end()) return;
  auto grade = school->second.find(phase);
  if (grade == school->second.end()) return;
  for (const auto& [skill, experience] : grade->second) values[skill] += experience * interest_in(interests, skill);
}

// Where an adult's schooling counts up to: the last grade of the last school, which it
// finished without that final year counting.
SchoolPhase adult_school_phase() {
  const auto& schools = game_data().config_school;
  if (schools.empty()) return {};
  const auto& [cid, last] = *std::prev(schools.end());
  return {cid, last.max_age - last.min_age};
}

}  // namespace

double interest_in(const OrderedMap<int, double>& interests, int skill_id) {
  auto found = interests.find(skill_id);
  return found == interests.end() ? 1.0 : found->second;
}

double interest_from(const OrderedMap<int, double>& interests, int skill_id, std::size_t& hint) {
  auto found = find_from(interests, skill_id, hint);
  return found == interests.end() ? 1.0 : found->second;
}

void init_experience_for_grade(Cache& cache, int character_id) {
  Character& character = character_data(cache).at(character_id);
  const SchoolPhase now =
      character.age > kOldestPupilAge ? adult_school_phase() : get_character_school_phase(cache, character_id);
  // The grades below the character's own grade, in each school below its own school. This
  // keeps the game's long-standing rule even though it credits a pupil with fewer years than
  // it sat (a first-grader of the middle school brings nothing): worlds and their teachers'
  // course experience are balanced around it.
  for (const auto& [school_id, phases] : course_data(cache)) {
    if (school_id >= now.school) continue;
    for (const auto& [phase, hours] : phases) {
      if (phase >= now.phase) continue;
      add_school_year(character.knowledge, character.knowledge_interest,
                      course_school_phase_knowledge_experience(cache), school_id, phase);
      add_school_year(character.language, character.language_interest,
                      course_school_phase_language_experience(cache), school_id, phase);
    }
  }
}

void init_character_knowledge(Cache& cache) {
  const GameData& data = game_data();
  teacher_course_experience(cache).clear();
  for (auto it = character_data(cache).begin(); it != character_data(cache).end(); ++it) {
    const int character_id = it->first;
    init_experience_for_grade(cache, character_id);
    Character& character = it.value();
    if (character.age <= kOldestPupilAge) continue;
    // The years since school: each value grows at its own drawn pace.
    const int years = character.age - kOldestPupilAge;
    for (auto value = character.knowledge.begin(); value != character.knowledge.end(); ++value)
      value.value() += value->second / 12 * years * random_real(0.25, 0.75);
    for (auto value = character.language.begin(); value != character.language.end(); ++value)
      value.value() += value->second / 12 * years * random_real(0.25, 0.75);
    for (const auto& [course, skills] : data.config_course_knowledge_experience_data) {
      double total = 0;
      for (const auto& [skill, factor] : skills)
        if (auto found = character.knowledge.find(skill); found != character.knowledge.end()) total += found->second;
      teacher_course_experience(cache)[course][character_id] += total;
    }
    for (const auto& [course, skills] : data.config_course_language_experience_data) {
      double total = 0;
      for (const auto& [skill, factor] : skills)
        if (auto found = character.language.find(skill); found != character.language.end()) total += found->second;
      teacher_course_experience(cache)[course][character_id] += total;
    }
  }
}

}  // namespace velmora
