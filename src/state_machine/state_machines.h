#pragma once
// The state machines: what a chosen goal turns into. Most give the character a behaviour (what
// it does, for how many minutes, where it walks, with whom); buying and dressing act at once.
// Each family is a table of ids beside the one function that serves them.
#include <utility>
#include <vector>

#include "core/world_fwd.h"
#include "core/registry.h"

namespace velmora {

// Buffers the machines reuse from call to call, kept by the engine that runs them: chatters
// pick partners all day in rooms of a hundred, and a fresh list each time would allocate.
struct MachineScratch {
  std::vector<std::pair<int, const Character*>> present;  // the others of a scene, looked up
  std::vector<int> candidates;                            // those of them that qualify
};

void register_state_machines(Registry& registry);

// The families, registered by register_state_machines.
void register_walking_machines(Registry& registry);
void register_activity_machines(Registry& registry);
void register_shopping_machines(Registry& registry);
// The school day's own machines: sleeping until morning, washing, games, teachers' ways,
// public strolls and portions at the counter.
void register_routine_machines(Registry& registry);

}  // namespace velmora
