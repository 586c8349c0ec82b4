/*
 * Fills a local Registry with conditions and instructions and runs them against worlds from
 * make_world. Conditions are reached in two ways: by id through handle_premise, or through
 * references that resolve_premises looks up beforehand. Both answer 0 for an id that is not
 * registered. Instructions are read back through the registry's public tables.
 */
#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"

#include <gtest/gtest.h>


namespace velmora {
namespace {

// Conditions read the world they are given, never a global one.
void register_test_premises(Registry& registry) {
  registry.add_premise("is_player", [](Cache&, int character_id) { return character_id == 0 ? 1 : 0; });
  // The limit itself does not count: 50 gives 0 and 51 gives 10. The look-up uses at(), which
  // throws for a character that is not there, so the tests create the character with [] before
  // asking.
  registry.add_premise("hungry", [](Cache& world, int character_id) {
    return character_data(world).at(character_id).status[27] > 50 ? 10 : 0;
  });
}

TEST(Registry, ConditionsTakeTheWorldTheyAreGiven) {
  Registry registry;
  register_test_premises(registry);
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  character_data(world)[3].status[27] = 80;
  EXPECT_EQ(registry.handle_premise("hungry", world, 3), 10);
  character_data(world)[3].status[27] = 20;
  EXPECT_EQ(registry.handle_premise("hungry", world, 3), 0);
  EXPECT_EQ(registry.handle_premise("nobody_registered_this", world, 3), 0);
  // A later registration under the same id replaces the earlier one.
  registry.add_premise("is_player", [](Cache&, int) { return 7; });
  EXPECT_EQ(registry.handle_premise("is_player", world, 3), 7);
}

TEST(Registry, PremiseListsResolveOnceAndReportUnknownIds) {
  Registry registry;
  register_test_premises(registry);
  std::vector<std::string> unknown;
  // The result keeps one reference for each id, in the order given, so an unknown id leaves an
  // empty reference at its place instead of shifting those after it.
  const std::vector<PremiseRef> refs =
      resolve_premises(registry, {"hungry", "no_such_premise", "is_player"}, &unknown);
  ASSERT_EQ(refs.size(), 3u);
  EXPECT_TRUE(refs[0]);
  EXPECT_FALSE(refs[1]);
  EXPECT_EQ(unknown, std::vector<std::string>{"no_such_premise"});
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  character_data(world)[0].status[27] = 90;
  EXPECT_EQ(refs[0](world, 0), 10);
  EXPECT_EQ(refs[1](world, 0), 0);  // an unresolved reference is "not met", never a crash
  EXPECT_EQ(refs[2](world, 0), 1);
}

TEST(Registry, InstructionsKeepNameTypeAndPremises) {
  Registry registry;
  int ran = 0;
  registry.add_instruct(5, 2, "休息", {"is_player"}, [&](Cache&) { ++ran; });
  registry.add_instruct(6, 2, "学习", {}, [](Cache&) {});
  EXPECT_EQ(registry.handle_instruct_name_data.at(5), "休息");
  // Both instructions were added under type 2, so that type's set holds both ids, in the order of
  // registration.
  EXPECT_EQ(registry.instruct_type_data.at(2), (OrderedSet<int>{5, 6}));
  EXPECT_TRUE(registry.instruct_premise_data.at(5).contains("is_player"));
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  registry.handle_instruct_data.at(5)(world);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace velmora
