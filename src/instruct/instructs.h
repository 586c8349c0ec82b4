#pragma once
// The player's instructions: each one's type, name, premises and handler, and the call the
// in-scene screen makes when the player picks one. A handler either switches to another
// screen, acts at once, or gives the player a behaviour of some minutes and lets the whole
// world live those minutes with it.
#include <functional>

#include "core/world_fwd.h"
#include "core/config.h"
#include "core/registry.h"
#include "instruct/instruct_ids.h"
#include "world/character_move.h"
#include "world/class_time.h"

namespace velmora {

// What the instructions need from layers above them: the screens they open in place, and how
// the world is advanced. Start-up gives the game's own; a test gives recorders.
struct InstructServices {
  // The information viewer in the scene, opened on a character of the world.
  std::function<void(Cache& world, int character_id)> show_character_info;
  // The save list with writing allowed.
  std::function<void(Cache& world)> save_list;
  // Lets the world live `minutes` with the player's behaviour already set: the behaviour loop
  // of whoever runs the world (see advance_through). Required.
  WorldAdvance advance;
};

// Registers every instruction of the game; `registry` must outlive the handlers. Throws
// std::invalid_argument when `services.advance` is empty.
void register_instructs(Registry& registry, InstructServices services);

// The player picked `instruct_id`: the autosave is asked for first, whatever happens next;
// then the handler runs when the id was registered with a premise set. The premises are not
// judged here again: the screen offers only what holds.
void handle_instruct(const Registry& registry, Cache& world, int instruct_id);

// The player's behaviour for a timed instruction: starting now, `minutes` long, and the
// player's state the status of the same number.
void start_player_behavior(Cache& world, int behavior_id, int minutes, int course_id = 0);

// The player's lesson at the game time (see pupil_lesson_at and teacher_lesson_at).
LessonSpan attend_class_span(Cache& world, int character_id);
LessonSpan teach_lesson_span(const Cache& world, int character_id);

// Drinks from the fountain: a rare draw turns a player of sex 0 into sex 1 with a body drawn
// anew; otherwise thirst is quenched. Returns the text the player is shown.
std::string drink_spring(Cache& world);

// The night: the clock goes to the next morning's wake-up time and every living character
// wakes rested, in its own dormitory, a night taller, idle and without needs.
void sleep_night(Cache& world, const NormalConfig& config);

}  // namespace velmora
