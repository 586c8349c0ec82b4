#pragma once
// The registries of the game: which function answers a panel id, a premise id, an
// instruction id, a state-machine id or a settlement-effect id. They live in one `Registry`
// object, filled at start-up by the `register_…(Registry&)` function of each catalogue in the
// order app/ composes them, read-only afterwards. Nothing registers itself from a global
// constructor, so the start-up order is visible and a test builds exactly the registry it
// needs. Conditions, effects and machines take the world state as a parameter; none of them
// reaches for a global.
//
// Every registry follows one rule: a later registration under the same id replaces the
// earlier one, and an id nobody registered does nothing (or yields 0).
#include <functional>
#include <string>
#include <vector>

#include "core/ordered.h"

namespace velmora {

struct Cache;
struct CharacterStatusChange;
struct MachineScratch;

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

// A screen: one pass draws, binds commands, waits for one answer and acts on it, all on the
// world it is given (the running game's, a test's, or a loaded save's before it is swapped in).
using ScreenFunction = std::function<void(Cache& world)>;
// A named condition: the character's weight for it, 0 meaning "not met".
using PremiseFunction = std::function<int(Cache& world, int character_id)>;
// A player instruction's handler.
using InstructFunction = std::function<void(Cache& world)>;
// A state machine starts a concrete behaviour for a character. `scratch` holds buffers of the
// engine that runs the machine, reused from call to call (state_machine/state_machines.h).
using StateMachineFunction = std::function<void(Cache& world, int character_id, MachineScratch& scratch)>;
// A machine that needs no buffers.
using PlainStateMachineFunction = std::function<void(Cache& world, int character_id)>;
// A settlement effect: (world, character id, minutes of the behaviour, the change record, now).
using SettleEffectFunction = std::function<void(Cache& world, int character_id, int add_time,
                                                CharacterStatusChange& change, long long now_time)>;

struct Registry {
  OrderedMap<int, ScreenFunction> panel_data;
  OrderedMap<std::string, PremiseFunction> handle_premise_data;
  OrderedMap<int, InstructFunction> handle_instruct_data;
  OrderedMap<int, std::string> handle_instruct_name_data;  // already translated
  OrderedMap<int, OrderedSet<int>> instruct_type_data;     // type -> instruction ids
  OrderedMap<int, OrderedSet<std::string>> instruct_premise_data;
  OrderedMap<std::string, StateMachineFunction> handle_state_machine_data;
  OrderedMap<std::string, SettleEffectFunction> settle_behavior_effect_data;

  void add_panel(int panel_id, ScreenFunction screen);
  void add_premise(const std::string& premise_id, PremiseFunction condition);
  void add_instruct(int instruct_id, int instruct_type, const std::string& name,
                    const std::vector<std::string>& premises, InstructFunction handler);
  void add_state_machine(const std::string& state_machine_id, StateMachineFunction machine);
  void add_state_machine(const std::string& state_machine_id, PlainStateMachineFunction machine);
  void add_settle_behavior_effect(const std::string& effect_id, SettleEffectFunction effect);

  // The condition's result for the character; 0 for an id nobody registered. A lookup by
  // text: fine for a screen, while hot loops resolve their premises once (see PremiseRef).
  int handle_premise(const std::string& premise_id, Cache& world, int character_id) const;
  // The screen for a panel id, or nullptr.
  const ScreenFunction* screen(int panel_id) const;
};

// A premise resolved once, after registration and loading: goal, event and instruction lists
// hold these instead of ids, so nothing is looked up by text while the world runs. A null
// reference is an id nobody registered, which the data checker reports at load time.
struct PremiseRef {
  const PremiseFunction* condition = nullptr;
  explicit operator bool() const { return condition != nullptr && *condition; }
  int operator()(Cache& world, int character_id) const {
    return *this ? (*condition)(world, character_id) : 0;
  }
};

// A settlement's effects resolved the same way: the ids nobody registered are left out, as the
// settlement by text skips them. References stay valid while no effect is added.
std::vector<const SettleEffectFunction*> resolve_settle_effects(const Registry& registry,
                                                                const std::vector<std::string>& ids);

// Resolves `ids` against the registry; the ids nobody registered go to `unknown` in order.
// References stay valid while no premise is added, that is after start-up.
std::vector<PremiseRef> resolve_premises(const Registry& registry, const std::vector<std::string>& ids,
                                         std::vector<std::string>* unknown = nullptr);

}  // namespace velmora
