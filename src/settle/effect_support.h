#pragma once
// What every settlement effect asks first: who acts, who is acted upon, and whether either
// of them can still be changed. Shared by the effect families of this folder.
#include "core/world_fwd.h"
#include "core/character_lookup.h"

namespace velmora::settle {

// The character, or nullptr when there is none under that id.
inline Character* find_character(Cache& world, int character_id) { return character_by_id(world, character_id); }

// The character when it exists and is alive, else nullptr.
inline Character* living_character(Cache& world, int character_id) {
  Character* character = find_character(world, character_id);
  return character && character->dead == 0 ? character : nullptr;
}

// The actor of a timed effect: alive, and the behaviour took some time. A behaviour of no
// minutes (or a clock that went backwards) changes nothing.
inline Character* timed_actor(Cache& world, int character_id, int add_time) {
  return add_time > 0 ? living_character(world, character_id) : nullptr;
}

// The actor's interaction target when it is alive. A character is never its own target:
// the player without a target (id 0 naming the player itself) has nobody to act upon.
inline Character* living_target(Cache& world, const Character& actor, int actor_id) {
  if (actor.target_character_id == actor_id) return nullptr;
  return living_character(world, actor.target_character_id);
}

}  // namespace velmora::settle
