#include "world/school_day.h"

#include "core/character_record.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/calendar.h"
#include "world/class_time.h"

namespace velmora {

int get_school_for_age(int age) {
  for (const auto& [cid, school] : game_data().config_school)
    if (school.min_age <= age && age <= school.max_age) return cid;
  return -1;
}

int judge_attend_class_today(const Cache& cache, int character_id) {
  const Character& character = character_data(cache).at(character_id);
  CivilTime civil = to_civil_time(behaviour_moment_or_clock(cache, character));
  // Winter holidays fill January and February, the summer holiday July.
  if (civil.month == 1 || civil.month == 2 || civil.month == 7) return 0;
  if (character.age <= kOldestPupilAge) {
    // A pupil goes on the school days of its own school, counted from Monday, so that the
    // answer agrees with the timetable of that school (the senior school also has Sunday
    // lessons, the middle school Saturday ones). A child too young for any school stays home.
    int school = get_school_for_age(character.age);
    if (school < 0) return 0;
    return civil.week_day < game_data().config_school.at(school).day ? 1 : 0;
  }
  auto days = teacher_class_week_day_data(cache).find(character_id);
  if (days == teacher_class_week_day_data(cache).end()) return 0;
  return days->second.count(civil.week_day) ? 1 : 0;
}

}  // namespace velmora
