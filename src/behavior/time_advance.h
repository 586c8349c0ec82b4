#pragma once
// Time advance: the world clock moves in slices that end on full hours (at most 30 minutes,
// except the last), and after each slice every character is stepped until its own clock
// (its behaviour's start time) has caught up. A busy character's behaviour is judged (hunger,
// thirst, tiredness, and at its end the end event with its settlement); an idle one plans;
// then the death rules apply. Non-player characters go from the highest id down, the player
// last, one step each per pass.
#include "behavior/behavior_engine.h"
#include "core/world_fwd.h"
#include "world/character_move.h"

namespace velmora {

// Advances the world by `add_time` minutes (0 allowed) with the player's behaviour already set.
void game_update_flow(Cache& world, BehaviorEngine& engine, double add_time);

// The game's way to advance a world (WorldAdvance): `game_update_flow` through `engine`, which
// must outlive the function, with the goals and events resolved again first (see
// BehaviorEngine::resolve_again; it costs microseconds, next to an advance's milliseconds).
WorldAdvance advance_through(BehaviorEngine& engine);

// The slices of an advance of `add_time` minutes from `game_time`: up to each full hour of
// the game clock, at most 30 minutes, and the rest as the last slice.
std::vector<double> slice_minutes(long long game_time, double add_time);

// One slice: rebuild the similar-character index, empty the planner's caches, step everyone.
void init_character_behavior(Cache& world, BehaviorEngine& engine);
// One step of one character towards `now_time`.
void character_behavior(Cache& world, BehaviorEngine& engine, int character_id, long long now_time);
// Judges a busy character's behaviour: 1 when the character is done for the slice.
int judge_character_status(Cache& world, BehaviorEngine& engine, int character_id, long long now_time);
// The death rules, first match decides: hunger, thirst, health, sudden death from exhaustion.
void judge_character_dead(Cache& world, int character_id);

}  // namespace velmora
