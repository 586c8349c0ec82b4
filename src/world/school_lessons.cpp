// Weekly lessons per grade, the experience a school year of them gives, and the class
// timetable that lays the lessons out over the week.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/rng.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

// Lesson slots of a school, slot 0 (the morning reading) included.
int lesson_slot_count(int school_id) {
  const auto& sessions = game_data().config_school_session_data;
  auto found = sessions.find(school_id);
  return found == sessions.end() ? 0 : static_cast<int>(found->second.size());
}

int week_capacity(int school_id, const tables::School& school) {
  return school.day * std::max(lesson_slot_count(school_id) - 1, 0);
}

std::vector<int> shuffled(const IdSet& courses) {
  std::vector<int> order(courses.begin(), courses.end());
  for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random_index(i)]);
  return order;
}

// Counts drawn course by course until the week is spent, then evened out to fill it exactly.
// The map keeps the order of the draw, which the class timetable and the teachers follow.
OrderedMap<int, int> draw_course_hours(const std::vector<int>& order, int capacity) {
  OrderedMap<int, int> hours;
  int left = capacity;
  for (int course : order) {
    const int count = static_cast<int>(random_int(1, 18));
    if (left >= count) {
      hours[course] = count;
      left -= count;
    } else {
      hours[course] = left > 0 ? left : 1;
      left = 0;
    }
  }
  int sum = 0;
  for (const auto& [course, count] : hours) sum += count;
  // Terminates because a grade never has more courses than lessons in its week.
  while (sum != capacity) {
    for (auto it = hours.begin(); it != hours.end() && sum != capacity; ++it) {
      if (sum > capacity) {
        if (it->second > 1) {
          --it.value();
          --sum;
        }
      } else {
        ++it.value();
        ++sum;
      }
    }
  }
  return hours;
}

}  // namespace

void init_phase_course_hour(Cache& cache) {
  reset_school_timetable(cache);
  const GameData& data = game_data();
  for (const auto& [school_id, school] : data.config_school) {
    auto phases = data.config_school_phase_course_data.find(school_id);
    if (phases == data.config_school_phase_course_data.end()) continue;
    const int capacity = week_capacity(school_id, school);
    for (const auto& [phase, courses] : phases->second) {
      if (static_cast<int>(courses.size()) > capacity)
        throw std::runtime_error("data/data.json: SchoolPhaseCourse: school " + std::to_string(school_id) +
                                 " grade " + std::to_string(phase) + " has " + std::to_string(courses.size()) +
                                 " courses, more than its weekly capacity of " + std::to_string(capacity) +
                                 " lessons");
      course_data(cache)[school_id][phase] = draw_course_hours(shuffled(courses), capacity);
    }
  }
  init_phase_course_hour_experience(cache);
}

void init_phase_course_hour_experience(Cache& cache) {
  const GameData& data = game_data();
  course_school_phase_knowledge_experience(cache).clear();
  course_school_phase_language_experience(cache).clear();
  for (const auto& [school_id, phases] : course_data(cache)) {
    for (const auto& [phase, hours] : phases) {
      // Every grade gets its entries, also one whose courses teach nothing countable.
      auto& knowledge = course_school_phase_knowledge_experience(cache)[school_id][phase];
      auto& language = course_school_phase_language_experience(cache)[school_id][phase];
      for (const auto& [course, count] : hours) {
        if (auto rows = data.config_course_knowledge_experience_data.find(course);
            rows != data.config_course_knowledge_experience_data.end())
          for (const auto& [skill, factor] : rows->second) knowledge[skill] += factor * count * kSchoolWeeksPerYear;
        if (auto rows = data.config_course_language_experience_data.find(course);
            rows != data.config_course_language_experience_data.end())
          for (const auto& [skill, factor] : rows->second) language[skill] += factor * count * kSchoolWeeksPerYear;
      }
    }
  }
}

namespace {

constexpr int kFree = -1;

// One grade's week: day -> slot (from 1) -> course, kFree where nothing is placed yet.
using WeekGrid = std::vector<std::vector<int>>;

bool later_slots_taken(const std::vector<int>& day, std::size_t slot) {
  for (std::size_t later = slot + 1; later < day.size(); ++later)
    if (day[later] == kFree) return false;
  return true;
}

// The first free slot of `day` that does not repeat the course in the same slot as the day
// before, unless the day has no later slot left to offer; -1 when the day is full.
int slot_for_lesson(const WeekGrid& week, std::size_t day, int course) {
  const std::vector<int>& today = week[day];
  const std::vector<int>& before = week[day == 0 ? week.size() - 1 : day - 1];
  for (std::size_t slot = 1; slot < today.size(); ++slot) {
    if (today[slot] != kFree) continue;
    if (before[slot] == kFree || before[slot] != course || later_slots_taken(today, slot))
      return static_cast<int>(slot);
  }
  return -1;
}

WeekGrid lay_out_week(const OrderedMap<int, int>& hours, int days, int slots) {
  if (days <= 0 || slots <= 1) return {};
  WeekGrid week(days, std::vector<int>(slots, kFree));
  std::vector<std::pair<int, int>> courses(hours.begin(), hours.end());
  std::reverse(courses.begin(), courses.end());
  for (const auto& [course, count] : courses) {
    int placed = 0;
    std::size_t day = 0;
    int days_without_room = 0;
    // At most one lesson of the course per day and pass over the week.
    while (placed < count && days_without_room < days) {
      const int slot = slot_for_lesson(week, day, course);
      if (slot > 0) {
        week[day][slot] = course;
        ++placed;
        days_without_room = 0;
      } else {
        ++days_without_room;
      }
      day = (day + 1) % days;
    }
  }
  return week;
}

}  // namespace

void init_class_time_table(Cache& cache) {
  const GameData& data = game_data();
  course_time_table_data(cache).clear();
  for (const auto& [school_id, phases] : course_data(cache)) {
    auto school = data.config_school.find(school_id);
    if (school == data.config_school.end()) continue;
    const int slots = lesson_slot_count(school_id);
    for (const auto& [phase, hours] : phases) {
      const WeekGrid week = lay_out_week(hours, school->second.day, slots);
      auto& table = course_time_table_data(cache)[school_id][phase];
      for (std::size_t day = 0; day < week.size(); ++day)
        for (std::size_t slot = 1; slot < week[day].size(); ++slot)
          if (week[day][slot] != kFree) table[static_cast<int>(day)][static_cast<int>(slot)] = week[day][slot];
    }
  }
}

}  // namespace velmora
