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
  // Who can be nobody's partner: the dead, and ids a scene lists without a record. The slice
  // loop keeps it (know_who_is_gone at the start, a death added as it happens), so that a
  // partner drawn from a crowded scene is found by place without reading every occupant's
  // record; outside a slice it is not known and the machines read the records.
  std::vector<int> gone;
  bool gone_known = false;
  std::vector<std::size_t> skipped;  // places in a scene's list that are no candidates
};

// Fills scratch.gone from the world as it stands and marks it known.
void know_who_is_gone(const Cache& world, MachineScratch& scratch);

void register_state_machines(Registry& registry);

// The families, registered by register_state_machines.
void register_walking_machines(Registry& registry);
void register_activity_machines(Registry& registry);
void register_shopping_machines(Registry& registry);
// The school day's own machines: sleeping until morning, washing, games, teachers' ways,
// public strolls and portions at the counter.
void register_routine_machines(Registry& registry);

}  // namespace velmora
