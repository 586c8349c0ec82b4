#pragma once
// Every registration of the game, composed in one place in the order start-up makes them.
// A catalogue offers one `register_…(Registry&)` function; adding a catalogue is one line here.
#include "core/registry.h"
#include "data/data_check.h"

namespace velmora {

// Screens now; instructions, premises, settlement effects and state machines as they arrive,
// in that order (an instruction list names premises, so premises must be there to resolve).
void register_all(Registry& registry);

// Every check of the game content, in the order `--check-data` reports them. With a registry,
// also the check that every premise, state machine and effect id the goals, events and
// instructions name is registered.
DataCheckRegistry all_data_checks(const Registry* registry = nullptr);

// That check: ids nobody registered are load-time reports, never a silent 0 while the world
// runs. A family nobody has registered anything for yet is skipped (its catalogue is not
// built), so the shipped data stays clean until each catalogue lands.
void register_id_checks(DataCheckRegistry& checks, const Registry& registry);

}  // namespace velmora
