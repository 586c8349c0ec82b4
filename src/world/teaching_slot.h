#pragma once
// Where a teacher is due: the lesson of its timetable that runs at a moment or comes next on
// the same day, and the grade office beside that lesson's classroom. A teacher has no
// classroom of its own: the room of a lesson is always the slot's.
#include <optional>
#include <string>

#include "core/world_fwd.h"

namespace velmora {

// The teacher's slot of the moment's week day that has not ended yet and starts first; none
// when the day holds no further lesson for it.
const TeacherTimeTable* teacher_slot_now_or_next(const Cache& world, int character_id, long long moment);

// The teacher's slot running at the moment (start <= clock face <= end on its week day), the
// first in timetable order; none between lessons. A teacher's lesson room is this slot's.
const TeacherTimeTable* teacher_slot_at(const Cache& world, int character_id, long long moment);

// The office of the grade whose classroom the teacher's first slot of the week uses (the
// scene tagged "Office_N" for a classroom tagged "Classroom_N"); none without slots.
std::optional<std::string> teacher_office(const Cache& world, int character_id);

}  // namespace velmora
