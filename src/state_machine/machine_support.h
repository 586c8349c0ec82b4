#pragma once
// What the machine families share: a uniform pick from the world's engine, a behaviour and
// the state it puts its character in set together (they always carry the same number), the
// first step of a walk and the minute a purchase takes. Only the families include this;
// the rest of the game knows the machines by their ids (state_machine/state_machines.h).
#include <cstddef>
#include <string_view>

#include "core/world_fwd.h"

namespace velmora {

std::size_t machine_pick(Cache& world, std::size_t count);
void start_behavior(Cache& world, int character_id, int behavior_id, int minutes);

// The first step towards `target`: a MOVE of that step's minutes. Standing on it already
// gives an empty step of no time; with no known way there nothing starts.
void walk_to(Cache& world, int character_id, const ScenePath& target);
// The same towards a scene given by its text ("13/0/0"), as the place tables and the records
// hold it: walkers pick their targets so, and turning each into a path cost an allocation.
// The text is read before the walker's record is written, so it may be one of its fields.
void walk_to(Cache& world, int character_id, std::string_view target);

// Buying takes one minute of the buyer's time, unless its clock is already at the world's.
void spend_a_minute(Cache& world, int character_id);

}  // namespace velmora
