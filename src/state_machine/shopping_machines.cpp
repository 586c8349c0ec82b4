// Machines that act at once: eating from the bag starts a meal of one minute; dressing puts
// on the cleanest garment of a slot. Buying at the cafeteria is with the routine machines.
#include "character/clothing.h"
#include "core/character_lookup.h"
#include "character/food.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "state_machine/machine_support.h"
#include "state_machine/state_machines.h"

namespace velmora {

namespace {

constexpr int kGuitarItem = 4;

bool has_feel(const Food& food, int feel) { return food.feel.contains(feel); }

void eat(Cache& world, int character_id, const std::vector<const Food*>& choices) {
  if (choices.empty()) return;
  Behavior& meal = character_record(world, character_id).behavior;
  const Food& chosen = *choices[machine_pick(world, choices.size())];
  // As in eat_from_bag: the meal's texts name the food being eaten.
  meal.eat_food = chosen;
  meal.food_name = get_food_name(world, chosen);
  meal.food_quality = chosen.quality;
  start_behavior(world, character_id, behavior::EAT, 1);
}

void eat_bag_rand_food(Cache& world, int character_id) {
  std::vector<const Food*> foods;
  for (const auto& [uid, food] : character_record(world, character_id).food_bag)
    if (food.eat && has_feel(food, kHungerStatus)) foods.push_back(&food);
  eat(world, character_id, foods);
}

// Among edible things with a thirst value, those more filling than quenching count as food;
// a drink is preferred, food will do.
void drink_rand_drinks(Cache& world, int character_id) {
  std::vector<const Food*> drinks, foods;
  for (const auto& [uid, food] : character_record(world, character_id).food_bag) {
    if (!food.eat || !has_feel(food, kThirstStatus)) continue;
    (feel_of(food, kHungerStatus) > feel_of(food, kThirstStatus) ? foods : drinks).push_back(&food);
  }
  eat(world, character_id, drinks.empty() ? foods : drinks);
}

struct DressingMachine {
  const char* id;
  int slot;
};

constexpr DressingMachine kDressingMachines[] = {
    {"wear_clean_coat", 0},  {"wear_clean_underwear", 1}, {"wear_clean_pants", 2},
    {"wear_clean_skirt", 3}, {"wear_clean_shoes", 4},     {"wear_clean_socks", 5},
    {"wear_clean_bra", 6},   {"wear_clean_underpants", 7},
};

}  // namespace

void register_shopping_machines(Registry& registry) {
  registry.add_state_machine("eat_bag_rand_food", eat_bag_rand_food);
  registry.add_state_machine("drink_rand_drinks", drink_rand_drinks);
  registry.add_state_machine("buy_guitar", [](Cache& world, int character_id) {
    character_record(world, character_id).item.insert(kGuitarItem);
    spend_a_minute(world, character_id);
  });
  for (const DressingMachine& machine : kDressingMachines)
    registry.add_state_machine(machine.id, [slot = machine.slot](Cache& world, int character_id) {
      wear_cleanest(character_record(world, character_id), slot);
    });
}

}  // namespace velmora
