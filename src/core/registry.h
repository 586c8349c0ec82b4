#pragma once
// Process-wide registries filled once at start-up by explicit register calls.
#include <functional>
#include <string>
#include <vector>

#include "core/ordered.h"

namespace velmora {

// Panel ids: each has exactly one registered screen function.
enum Panel : int {
  TITLE = 0,
  CREATOR_CHARACTER = 1,
  IN_SCENE = 2,
  SEE_MAP = 3,
  FOOD_SHOP = 4,
  FOOD_BAG = 5,
  ITEM_SHOP = 6,
  VIEW_SCHOOL_TIMETABLE = 7,
  VIEW_CHARACTER_STATUS_LIST = 8,
  CLOTHING_SHOP = 9,
  GAME_SETTING = 10,
};

// Every registry below follows one rule: a later registration under the same id replaces the
// earlier one, and an id nobody registered does nothing (or yields 0).

using ScreenFunction = std::function<void()>;
OrderedMap<int, ScreenFunction>& panel_data();
void add_panel(int panel_id, ScreenFunction screen);

// Named conditions: from a character id to a weight, 0 meaning "not met".
using PremiseFunction = std::function<int(int character_id)>;
OrderedMap<std::string, PremiseFunction>& handle_premise_data();
void add_premise(const std::string& premise_id, PremiseFunction condition);
// The condition's result for the character; 0 for an id nobody registered.
int handle_premise(const std::string& premise_id, int character_id);

// Player instructions: handler, display name (already translated), type and premises.
using InstructFunction = std::function<void()>;
OrderedMap<int, InstructFunction>& handle_instruct_data();
OrderedMap<int, std::string>& handle_instruct_name_data();
OrderedMap<int, OrderedSet<int>>& instruct_type_data();
OrderedMap<int, OrderedSet<std::string>>& instruct_premise_data();
void add_instruct(int instruct_id, int instruct_type, const std::string& name,
                  const std::vector<std::string>& premises, InstructFunction handler);

// State machines start a concrete behaviour for a character.
using StateMachineFunction = std::function<void(int character_id)>;
OrderedMap<std::string, StateMachineFunction>& handle_state_machine_data();
void add_state_machine(const std::string& state_machine_id, StateMachineFunction machine);

struct CharacterStatusChange;
// Settlement effects: (character id, minutes of the behaviour, the change record, now).
using SettleEffectFunction = std::function<void(int character_id, int add_time,
                                                CharacterStatusChange& change, long long now_time)>;
OrderedMap<std::string, SettleEffectFunction>& settle_behavior_effect_data();
void add_settle_behavior_effect(const std::string& effect_id, SettleEffectFunction effect);

}  // namespace velmora
