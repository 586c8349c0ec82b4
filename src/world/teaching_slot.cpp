/*
 * Looks up where a teacher is due by scanning its timetable on each call, caching and changing
 * nothing. The two slot look-ups match the moment's week day and compare its clock face with the
 * slot's bounds, both ends included. They return pointers into the world's own timetable, so a
 * result is good only while that entry stays in place. The office look-up ignores the time.
 */
#include "world/teaching_slot.h"

#include "core/place_records.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "world/calendar.h"
#include "world/map_loader.h"
#include "world/map_path.h"

namespace velmora {

const TeacherTimeTable* teacher_slot_now_or_next(const Cache& world, int character_id, long long moment) {
  auto slots = teacher_school_timetable(world).find(character_id);
  if (slots == teacher_school_timetable(world).end()) return nullptr;
  const CivilTime civil = to_civil_time(moment);
  const int now = clock_face(civil);
  const TeacherTimeTable* best = nullptr;
  // Slots may be listed in any order: the smallest start wins, the first listed on a tie. With
  // slots 10-20 and 30-40, a clock face of 20 gives the first and 21 the second.
  for (const TeacherTimeTable& slot : slots->second)
    if (slot.week_day == civil.week_day && slot.end_time >= now && (!best || slot.time < best->time)) best = &slot;
  return best;
}

const TeacherTimeTable* teacher_slot_at(const Cache& world, int character_id, long long moment) {
  auto slots = teacher_school_timetable(world).find(character_id);
  if (slots == teacher_school_timetable(world).end()) return nullptr;
  const CivilTime civil = to_civil_time(moment);
  const int now = clock_face(civil);
  for (const TeacherTimeTable& slot : slots->second)
    if (slot.week_day == civil.week_day && slot.time <= now && now <= slot.end_time) return &slot;
  return nullptr;
}

std::optional<std::string> teacher_office(const Cache& world, int character_id) {
  auto slots = teacher_school_timetable(world).find(character_id);
  if (slots == teacher_school_timetable(world).end() || slots->second.empty()) return std::nullopt;
  auto room = scene_data(world).find(get_map_system_path_str(slots->second.front().class_room));
  if (room == scene_data(world).end()) return std::nullopt;
  const std::string& tag = room->second.scene_tag;
  constexpr std::string_view kClassroom = "Classroom_";
  // Matches only at the start of the tag; "Classroom_3" then leaves "3" and asks for "Office_3".
  if (tag.rfind(kClassroom, 0) != 0) return std::nullopt;
  auto offices = place_data().find("Office_" + tag.substr(kClassroom.size()));
  if (offices == place_data().end() || offices->second.empty()) return std::nullopt;
  return offices->second.front();
}

}  // namespace velmora
