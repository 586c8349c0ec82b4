#include "state_machine/state_machines.h"

#include <random>
#include <string_view>

#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/text_key.h"
#include "core/world_tables.h"
#include "state_machine/machine_support.h"
#include "world/navigation_tables.h"

namespace velmora {

void register_state_machines(Registry& registry) {
  register_walking_machines(registry);
  register_activity_machines(registry);
  register_shopping_machines(registry);
  register_routine_machines(registry);
}

std::size_t machine_pick(Cache& world, std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_engine(world));
}

void start_behavior(Cache& world, int character_id, int behavior_id, int minutes) {
  Character& character = character_record(world, character_id);
  character.behavior.behavior_id = behavior_id;
  character.behavior.duration = minutes;
  character.state = behavior_id;
}

namespace {

bool stands_on(const ScenePath& position, const ScenePath& target) { return position == target; }
bool stands_on(const ScenePath& position, std::string_view target) { return TextEqual{}(position, target); }

// The walk's first step, the target given as a path or as its text: the step of
// character_move, read in place and written over the walker's last walk target, so that no
// path is copied on the way.
template <class Target>
void walk_toward(Cache& world, int character_id, const Target& target) {
  Character& walker = character_record(world, character_id);
  if (stands_on(walker.position, target)) {
    walker.behavior.move_target.clear();
    start_behavior(world, character_id, behavior::MOVE, 0);
    return;
  }
  const ScenePathEdgeTable::Step step = scene_path_edge().step_toward(walker.position, target);
  if (step.next == nullptr) return;  // no known way there
  walker.behavior.move_target = *step.next;
  start_behavior(world, character_id, behavior::MOVE, step.minutes);
}

}  // namespace

void walk_to(Cache& world, int character_id, const ScenePath& target) { walk_toward(world, character_id, target); }

void walk_to(Cache& world, int character_id, std::string_view target) { walk_toward(world, character_id, target); }

void spend_a_minute(Cache& world, int character_id) {
  Behavior& behavior = character_record(world, character_id).behavior;
  if (behavior.start_time < game_time(world)) behavior.start_time += 60;
}

}  // namespace velmora
