#include "world/school_day.h"

#include "world/calendar.h"

namespace velmora {

int judge_attend_class_today(const Cache& cache, int character_id) {
  const Character& character = cache.character_data.at(character_id);
  long long reference = character.behavior.start_time != 0 ? character.behavior.start_time : cache.game_time;
  CivilTime civil = to_civil_time(reference);
  // Winter holidays fill January and February, the summer holiday July.
  if (civil.month == 1 || civil.month == 2 || civil.month == 7) return 0;
  if (character.age <= 18) {
    if (character.age >= 16) return 1;               // every day, Sunday included
    if (character.age >= 14) return civil.week_day <= 5 ? 1 : 0;  // Monday to Saturday
    return civil.week_day <= 4 ? 1 : 0;              // Monday to Friday
  }
  auto days = cache.teacher_class_week_day_data.find(character_id);
  if (days == cache.teacher_class_week_day_data.end()) return 0;
  return days->second.count(civil.week_day) ? 1 : 0;
}

}  // namespace velmora
