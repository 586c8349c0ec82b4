#pragma once
// The state machines: what a chosen goal turns into. Most give the character a behaviour (what
// it does, for how many minutes, where it walks, with whom); buying and dressing act at once.
// Each family is a table of ids beside the one function that serves them.
#include "core/world_fwd.h"
#include "core/registry.h"

namespace velmora {

void register_state_machines(Registry& registry);

// The families, registered by register_state_machines.
void register_walking_machines(Registry& registry);
void register_activity_machines(Registry& registry);
void register_shopping_machines(Registry& registry);
// The school day's own machines: sleeping until morning, washing, games, teachers' ways,
// public strolls and portions at the counter.
void register_routine_machines(Registry& registry);

}  // namespace velmora
