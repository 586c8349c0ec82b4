// Undressing for the night: every worn slot emptied, the wardrobe kept, the dead untouched.
#include "settle/routine_effects.h"

#include <gtest/gtest.h>

#include "core/character_record.h"
#include "core/registry.h"
#include "core/world_tables.h"

namespace velmora::test {
namespace {

// Only the routine effects are registered, and the effect is called straight from the registry,
// without a behaviour or an event around it.
TEST(RoutineEffects, TakingOffClothesEmptiesEveryWornSlotAndKeepsTheWardrobe) {
  Registry registry;
  register_routine_effects(registry);
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  Character& sleeper = character_data(world)[1];
  sleeper.clothing[7]["u"].cleanliness = 90;
  // Two slots hold a garment and one is already empty; all three must end up as the empty string.
  sleeper.put_on = {{7, "u"}, {4, "s"}, {0, ""}};
  CharacterStatusChange change;
  registry.settle_behavior_effect_data.at("take_off_clothes")(world, 1, 2, change, 0);
  for (const auto& [slot, garment] : sleeper.put_on) EXPECT_EQ(garment, "") << slot;
  // The garment leaves the body but its wardrobe entry stays.
  EXPECT_TRUE(sleeper.clothing.at(7).contains("u"));

  Character& dead = character_data(world)[2];
  dead.dead = 1;
  dead.put_on = {{7, "u"}};
  // The same call on a dead character must leave slot 7 as it was.
  registry.settle_behavior_effect_data.at("take_off_clothes")(world, 2, 2, change, 0);
  EXPECT_EQ(dead.put_on.at(7), "u");
}

}  // namespace
}  // namespace velmora::test
