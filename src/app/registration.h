#pragma once
// Every registration of the game, composed in one place in the order start-up makes them.
// A catalogue offers one `register_…(Registry&)` function; adding a catalogue is one line here.
#include "core/registry.h"
#include "data/data_check.h"

namespace velmora {

struct BehaviorEngine;

// Screens, instructions, premises, settlement effects and state machines, in that order (an
// instruction list names premises, so premises must be there to resolve). The screens and
// instructions that let time pass advance the world through `engine`, which belongs to
// whoever runs the world and must outlive the registry's use. It is built over the same
// registry, is refreshed here once everything is registered, and resolves the goals and events
// afresh before each advance of a screen or instruction.
void register_all(Registry& registry, BehaviorEngine& engine);

// Every check of the game content, in the order `--check-data` reports them. With a registry,
// also the check that every premise, state machine and effect id the goals, events and
// instructions name is registered.
DataCheckRegistry all_data_checks(const Registry* registry = nullptr);

// That check: ids nobody registered are load-time reports, never a silent 0 while the world
// runs. A family nobody has registered anything for yet is skipped (its catalogue is not
// built), so the shipped data stays clean until each catalogue lands.
void register_id_checks(DataCheckRegistry& checks, const Registry& registry);

}  // namespace velmora
