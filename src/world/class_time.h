#pragma once
// Whether a character is in a lesson at the time of its current behaviour (or of the game
// clock when the behaviour has no start): the time line, the premises and the behaviours ask.
#include <string>

#include "core/world_fwd.h"

namespace velmora {

struct ClassTime {
  int in_class = 0;
  int school = 0;
  int week_day = 0;
  int class_times = 0;  // lesson slot number
  int course = 0;       // -1 for a pupil, whose course the class timetable knows
  bool operator==(const ClassTime&) const = default;
};

// Characters up to this age are pupils, who keep their school's lesson times; older ones are
// adults, who may teach.
inline constexpr int kOldestPupilAge = 18;

// A pupil (18 or younger) is in class whenever the time falls within one of its school's
// lesson slots, whatever the week day; an adult only during one of its teaching slots on that
// week day. Every value is 0 when not in class.
ClassTime judge_character_in_class_time(const Cache& cache, int character_id);

// The school whose lesson times a pupil of `age` keeps: the first school (in table order)
// that does not end before that age; -1 when there is none.
int lesson_school_for_age(int age);

// A behaviour lasting until the end of the lesson of a moment: a minute past the slot's end.
struct LessonSpan {
  int minutes = 0;  // 0 outside every slot
  int course = 0;
};
// The pupil's lesson at `moment`: the first slot of its school (in table order) holding the
// clock time, with the course its class timetable gives that slot on that week day (0 when the
// timetable has none); in the morning reading and outside the slots a course of its grade is
// drawn at random from the world's engine.
LessonSpan pupil_lesson_at(Cache& cache, int character_id, long long moment);
// The teacher's slot running at `moment` with its course; 0 minutes and course 0 without one.
LessonSpan teacher_lesson_at(const Cache& cache, int character_id, long long moment);

// What the lesson of the moment is called for the character: "早读课" for the morning
// reading, "自习课" when the timetable has no course, else the course's name (translated).
// Empty when the character is not in class.
std::string class_time_lesson_text(const Cache& cache, int character_id);

}  // namespace velmora
