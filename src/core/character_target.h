#pragma once
// Whom a character is busy with (`target_character_id`), changed in one place so that the
// index of who is busy with whom (core/target_index.h) stays whole.
#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

// Makes the character busy with `target_id`: another character, the player (0), or itself
// (busy with nobody). Throws std::out_of_range for an id with no record.
void set_target_character(Cache& world, int character_id, int target_id);

// Leaves behind whoever among `occupants` is busy with `character_id`: from now on they are
// busy with nobody else (target 0). Characters busy with it from elsewhere keep their target.
void release_busy_with(Cache& world, int character_id, const OrderedSet<int>& occupants);

}  // namespace velmora
