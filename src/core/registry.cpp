#include "core/registry.h"

namespace velmora {

OrderedMap<int, ScreenFunction>& panel_data() {
  static OrderedMap<int, ScreenFunction> panels;
  return panels;
}

void add_panel(int panel_id, ScreenFunction screen) { panel_data()[panel_id] = std::move(screen); }

OrderedMap<std::string, PremiseFunction>& handle_premise_data() {
  static OrderedMap<std::string, PremiseFunction> premises;
  return premises;
}

void add_premise(const std::string& premise_id, PremiseFunction condition) {
  handle_premise_data()[premise_id] = std::move(condition);
}

int handle_premise(const std::string& premise_id, int character_id) {
  const auto it = handle_premise_data().find(premise_id);
  if (it == handle_premise_data().end() || !it->second) return 0;
  return it->second(character_id);
}

OrderedMap<int, InstructFunction>& handle_instruct_data() {
  static OrderedMap<int, InstructFunction> handlers;
  return handlers;
}

OrderedMap<int, std::string>& handle_instruct_name_data() {
  static OrderedMap<int, std::string> names;
  return names;
}

OrderedMap<int, OrderedSet<int>>& instruct_type_data() {
  static OrderedMap<int, OrderedSet<int>> types;
  return types;
}

OrderedMap<int, OrderedSet<std::string>>& instruct_premise_data() {
  static OrderedMap<int, OrderedSet<std::string>> premises;
  return premises;
}

void add_instruct(int instruct_id, int instruct_type, const std::string& name,
                  const std::vector<std::string>& premises, InstructFunction handler) {
  handle_instruct_data()[instruct_id] = std::move(handler);
  handle_instruct_name_data()[instruct_id] = name;
  instruct_premise_data()[instruct_id] = OrderedSet<std::string>(premises.begin(), premises.end());
  instruct_type_data()[instruct_type].insert(instruct_id);
}

OrderedMap<std::string, StateMachineFunction>& handle_state_machine_data() {
  static OrderedMap<std::string, StateMachineFunction> machines;
  return machines;
}

void add_state_machine(const std::string& state_machine_id, StateMachineFunction machine) {
  handle_state_machine_data()[state_machine_id] = std::move(machine);
}

OrderedMap<std::string, SettleEffectFunction>& settle_behavior_effect_data() {
  static OrderedMap<std::string, SettleEffectFunction> effects;
  return effects;
}

void add_settle_behavior_effect(const std::string& effect_id, SettleEffectFunction effect) {
  settle_behavior_effect_data()[effect_id] = std::move(effect);
}

}  // namespace velmora
