#pragma once
// Characters walking: the next step toward a target, keeping each scene's set of occupants
// and the set of empty scenes up to date, and the player's own walk.
#include <functional>
#include <string>
#include <vector>

#include "core/world_fwd.h"

namespace velmora {

struct CharacterMove {
  std::string flag;                 // "end": already there; "null": no known step; "" otherwise
  std::vector<std::string> route;   // always empty: the precomputed tables keep only the next step
  ScenePath next_scene;
  int minutes = 0;
};

CharacterMove character_move(const Cache& cache, int character_id, const ScenePath& target);

// Moves the character from the scene of `old_path` to that of `new_path` and notes both in its
// walk. The paths may be the character's own position and walk target.
void character_move_scene(Cache& cache, const ScenePath& old_path, const ScenePath& new_path,
                          int character_id);

// Advances the game by a number of minutes; the settlement of the player's move behaviour
// must put the player into the next scene. The behaviour loop provides it.
using AdvanceMinutes = std::function<void(int minutes)>;
// The same for any world: how whoever runs the world lets it live some minutes with the
// player's behaviour already set. Screens and instructions get one when they are registered
// and bind it to the world they are given (the game's is behavior/time_advance.h's
// advance_through).
using WorldAdvance = std::function<void(Cache& world, int minutes)>;

// (The name's spelling is the established one that other code and content refer to; it is
// kept on purpose.)
// The player's walk to `target`, one step at a time, each step advancing the game by its
// minutes. Ends on the in-scene screen with no target character.
void own_charcter_move(Cache& cache, const ScenePath& target, const AdvanceMinutes& advance);

}  // namespace velmora
