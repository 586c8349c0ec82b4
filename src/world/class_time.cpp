/*
 * Finds the lesson running at a moment by comparing hour x 100 + minute numbers with slot bounds,
 * both ends included. Pupils are matched against their school's session rows, adults against their
 * own teaching entries. judge_character_in_class_time reads the character's own behaviour moment
 * and feeds class_time_lesson_text, while the two span functions take the moment from the caller
 * and also say how long the lesson still runs.
 */
#include "world/class_time.h"

#include "core/catalogue.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/calendar.h"
#include "world/school_timetable.h"
#include "world/teaching_slot.h"

namespace velmora {

namespace {

}  // namespace

// Table order decides: with rows ending at ages 12 and 15, age 13 fails the first and takes the
// second, but with those rows swapped a pupil of 10 would get the older school.
int lesson_school_for_age(int age) {
  // The youngest pupils keep the first school's times even below its starting age.
  for (const auto& [cid, school] : game_data().config_school)
    if (age <= school.max_age) return cid;
  return -1;
}

ClassTime judge_character_in_class_time(const Cache& cache, int character_id) {
  const Character& character = character_record(cache, character_id);
  const CivilTime civil = to_civil_time(behaviour_moment_or_clock(cache, character));
  const int now = clock_face(civil);
  if (character.age <= kOldestPupilAge) {
    const int school = lesson_school_for_age(character.age);
    if (school < 0) return {};
    for (const auto& [cid, session] : game_data().config_school_session)
      if (session.school_id == school && session.start_time <= now && now <= session.end_time)
        return {1, school, civil.week_day, session.session, -1};
    return {};
  }
  auto timetable = teacher_school_timetable(cache).find(character_id);
  if (timetable == teacher_school_timetable(cache).end()) return {};
  // Both sides are clock-face numbers, so they compare without conversion: a slot from 830 to 915
  // holds 9:00, as 830 <= 900 <= 915.
  for (const TeacherTimeTable& entry : timetable->second)
    if (entry.week_day == civil.week_day && entry.time <= now && now <= entry.end_time)
      return {1, 0, civil.week_day, entry.class_times, entry.course};
  return {};
}

LessonSpan pupil_lesson_at(Cache& cache, int character_id, long long moment) {
  const SchoolPhase grade = get_character_school_phase(cache, character_id);
  const CivilTime time = to_civil_time(moment);
  const int now = clock_face(time);
  LessonSpan span;
  int lesson = 0;
  bool in_slot = false;
  for (const auto& [cid, slot] : game_data().config_school_session) {
    if (slot.school_id != grade.school || slot.start_time > now || now > slot.end_time) continue;
    // Clock-face numbers jump from 59 to 100, so they are turned into minutes before subtracting:
    // from 850 to 930 is 570 - 530 + 1 = 41, where the raw numbers would differ by 80.
    span.minutes = minutes_of_day(slot.end_time) - minutes_of_day(now) + 1;
    lesson = slot.session;
    in_slot = true;
    break;
  }
  // Slot 0, the morning reading, keeps the minutes worked out above; a moment outside the slots
  // leaves them at 0.
  if (!in_slot || lesson == 0) {
    span.course = random_grade_course(cache, character_id);
    return span;
  }
  if (auto phases = course_time_table_data(cache).find(grade.school); phases != course_time_table_data(cache).end())
    if (auto days = phases->second.find(grade.phase); days != phases->second.end())
      if (auto slots = days->second.find(time.week_day); slots != days->second.end())
        if (auto course = slots->second.find(lesson); course != slots->second.end()) span.course = course->second;
  return span;
}

LessonSpan teacher_lesson_at(const Cache& cache, int character_id, long long moment) {
  const TeacherTimeTable* slot = teacher_slot_at(cache, character_id, moment);
  if (!slot) return {};
  const int now = clock_face(to_civil_time(moment));
  // The end is inclusive, so in the slot's last minute this still gives 1, not 0.
  return {minutes_of_day(slot->end_time) - minutes_of_day(now) + 1, slot->course};
}

std::string class_time_lesson_text(const Cache& cache, int character_id) {
  const ClassTime lesson = judge_character_in_class_time(cache, character_id);
  if (!lesson.in_class) return "";
  const GameData& data = game_data();
  int course = lesson.course;
  if (character_record(cache, character_id).age <= kOldestPupilAge) {
    if (lesson.class_times == 0) return _("早读课");
    const SchoolPhase grade = get_character_school_phase(cache, character_id);
    // A gap in the timetable leaves -1 here, unlike the 0 of pupil_lesson_at, and the lookup below
    // then falls back to the self-study name when no course has that id.
    course = -1;
    if (auto phases = course_time_table_data(cache).find(lesson.school); phases != course_time_table_data(cache).end())
      if (auto days = phases->second.find(grade.phase); days != phases->second.end())
        if (auto slots = days->second.find(lesson.week_day); slots != days->second.end())
          if (auto found = slots->second.find(lesson.class_times); found != slots->second.end()) course = found->second;
  }
  auto row = data.config_course.find(course);
  return row == data.config_course.end() ? _("自习课") : row->second.name;
}

}  // namespace velmora
