#pragma once
#include "core/world_fwd.h"

namespace velmora {

// The first School row (in table order) whose age range holds `age`, or -1 when none does.
int get_school_for_age(int age);

// 1 when the character has school on the day of its current behaviour (or of the game time
// when the behaviour has no start), else 0.
int judge_attend_class_today(const Cache& cache, int character_id);

}  // namespace velmora
