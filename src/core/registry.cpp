/*
 * Fills the id-keyed tables of a Registry and answers look-ups in them. Single look-ups treat an
 * empty function like a missing id. The resolve functions turn lists of ids into pointers to the
 * functions stored in the tables, so registration has to come before resolving.
 */
#include "core/registry.h"

#include "core/world_tables.h"

namespace velmora {

void Registry::add_panel(int panel_id, ScreenFunction screen) { panel_data[panel_id] = std::move(screen); }

void Registry::add_premise(const std::string& premise_id, PremiseFunction condition) {
  handle_premise_data[premise_id] = std::move(condition);
}

void Registry::add_instruct(int instruct_id, int instruct_type, const std::string& name,
                            const std::vector<std::string>& premises, InstructFunction handler) {
  handle_instruct_data[instruct_id] = std::move(handler);
  handle_instruct_name_data[instruct_id] = name;
  // The set drops repeats: premises a, b, a are kept as a, b.
  instruct_premise_data[instruct_id] = OrderedSet<std::string>(premises.begin(), premises.end());
  instruct_type_data[instruct_type].insert(instruct_id);
}

void Registry::add_state_machine(const std::string& state_machine_id, StateMachineFunction machine) {
  handle_state_machine_data[state_machine_id] = std::move(machine);
}

void Registry::add_state_machine(const std::string& state_machine_id, PlainStateMachineFunction machine) {
  StateMachineFunction wrapped;
  // An empty machine stays empty. Wrapped in the lambda it would look callable, pass a test for
  // emptiness and throw std::bad_function_call when run.
  if (machine)
    wrapped = [machine = std::move(machine)](Cache& world, int character_id, MachineScratch&) {
      machine(world, character_id);
    };
  add_state_machine(state_machine_id, std::move(wrapped));
}

void Registry::add_settle_behavior_effect(const std::string& effect_id, SettleEffectFunction effect) {
  settle_behavior_effect_data[effect_id] = std::move(effect);
}

int Registry::handle_premise(const std::string& premise_id, Cache& world, int character_id) const {
  const auto it = handle_premise_data.find(premise_id);
  // Calling an empty std::function throws, so it yields 0 here as well.
  if (it == handle_premise_data.end() || !it->second) return 0;
  return it->second(world, character_id);
}

const ScreenFunction* Registry::screen(int panel_id) const {
  const auto it = panel_data.find(panel_id);
  return it == panel_data.end() || !it->second ? nullptr : &it->second;
}

// The result can be shorter than `ids`, so its positions need not match: a, x, b with x
// unregistered gives two pointers, to a and b.
std::vector<const SettleEffectFunction*> resolve_settle_effects(const Registry& registry,
                                                                const std::vector<std::string>& ids) {
  std::vector<const SettleEffectFunction*> effects;
  effects.reserve(ids.size());
  for (const std::string& id : ids)
    if (auto it = registry.settle_behavior_effect_data.find(id); it != registry.settle_behavior_effect_data.end())
      effects.push_back(&it->second);
  return effects;
}

// Keeps one entry per id, so positions match `ids`: a, x, b with x unregistered gives three
// references, the middle one null, and x goes to `unknown` if the caller passed a list.
std::vector<PremiseRef> resolve_premises(const Registry& registry, const std::vector<std::string>& ids,
                                         std::vector<std::string>* unknown) {
  std::vector<PremiseRef> refs;
  refs.reserve(ids.size());
  for (const std::string& id : ids) {
    const auto it = registry.handle_premise_data.find(id);
    if (it == registry.handle_premise_data.end()) {
      if (unknown) unknown->push_back(id);
      refs.push_back({});
    } else {
      refs.push_back({&it->second});
    }
  }
  return refs;
}

}  // namespace velmora
