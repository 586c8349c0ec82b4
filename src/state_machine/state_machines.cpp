#include "state_machine/state_machines.h"

#include <random>

namespace velmora {

void register_state_machines(Registry& registry) {
  register_walking_machines(registry);
  register_activity_machines(registry);
  register_shopping_machines(registry);
  register_routine_machines(registry);
}

std::size_t machine_pick(Cache& world, std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(world.random_engine);
}

void start_behavior(Cache& world, int character_id, int behavior_id, int minutes) {
  Character& character = world.character_data.at(character_id);
  character.behavior.behavior_id = behavior_id;
  character.behavior.duration = minutes;
  character.state = behavior_id;
}

}  // namespace velmora
