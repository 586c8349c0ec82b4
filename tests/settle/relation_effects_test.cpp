#include <gtest/gtest.h>

#include <optional>

#include "core/character_record.h"
#include "core/world_tables.h"
#include "settle/settle_fixture.h"

namespace velmora::test {
namespace {

using RelationEffects = SettleTest;

// Every nature at 50 on both sides, so the personalities scale nothing and only the
// relation levels below change the amounts.
TEST_F(RelationEffects, FeelingsMoveBySizeTimeAndRelation) {
  struct Case {
    const char* effect;
    int add_time;
    int actor_level;   // the actor's recorded level towards the target; -1: none
    int target_level;  // the target's towards the actor; -1: none
    double actor_feeling, target_feeling;  // afterwards, from 0
    std::optional<double> recorded;        // the target's entry in the record
  };
  const Case cases[] = {
      // The actor's own feeling: the natures' factor (1 + the target's level towards the actor)
      // times the actor's level towards the target.
      {"add_large_favorability", 10, 6, -1, 600, 0, std::nullopt},
      {"add_small_favorability", 10, -1, 2, 30, 0, std::nullopt},
      {"add_medium_favorability", 10, 0, -1, 50, 0, std::nullopt},  // level 0 multiplies nothing
      {"sub_small_favorability", 10, 5, -1, -2, 0, std::nullopt},
      {"sub_large_favorability", 3, -1, -1, -30, 0, std::nullopt},
      // The target's feeling, recorded, and the actor's rising with it.
      {"target_add_medium_favorability", 10, -1, 2, 150 * 2, 150 * 2, 300},
      {"target_add_small_favorability", 10, -1, -1, 10, 10, 10},
      {"target_sub_medium_favorability", 10, -1, 5, 0, -10, std::nullopt},
      {"target_sub_large_favorability", 10, -1, 5, 0, -20, std::nullopt},
      {"target_sub_small_favorability", 7, -1, 0, 0, -7, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    for (int id : {kActor, kTarget}) {
      Character& character = this->character(id);
      character.favorability.clear();
      character.social_contact_data.clear();
      character.social_contact_last_cut_down_time.clear();
    }
    if (c.actor_level >= 0) actor().social_contact_data[kTarget] = c.actor_level;
    if (c.target_level >= 0) target().social_contact_data[kActor] = c.target_level;
    const CharacterStatusChange change = run(c.effect, c.add_time);
    EXPECT_NEAR(actor().favorability[kTarget], c.actor_feeling, 1e-9);
    EXPECT_NEAR(target().favorability[kActor], c.target_feeling, 1e-9);
    EXPECT_EQ(actor().social_contact_last_cut_down_time.contains(kTarget), c.actor_feeling != 0);
    if (c.recorded) {
      ASSERT_TRUE(change.target_change.contains(kTarget));
      EXPECT_NEAR(change.target_change.at(kTarget).favorability, *c.recorded, 1e-9);
    } else {
      EXPECT_TRUE(empty_change(change));
    }
  }
}

TEST_F(RelationEffects, TheDeadFeelNothingNew) {
  target().dead = 1;
  for (const char* effect : {"target_add_large_favorability", "target_sub_large_favorability"}) {
    SCOPED_TRACE(effect);
    EXPECT_TRUE(empty_change(run(effect, 10)));
    EXPECT_TRUE(target().favorability.empty());
    EXPECT_TRUE(actor().favorability.empty());
  }
  // The actor may still come to like somebody who has died ...
  run("add_small_favorability", 10);
  EXPECT_NEAR(actor().favorability[kTarget], 10, 1e-9);
  // ... but not when it has died itself, or without minutes.
  actor().favorability.clear();
  run("add_small_favorability", 0);
  actor().dead = 1;
  run("add_small_favorability", 10);
  EXPECT_TRUE(actor().favorability.empty());
}

TEST_F(RelationEffects, AntipathyAbsorbsTheTargetsGain) {
  target().status[12] = 30;
  CharacterStatusChange change = run("target_add_small_favorability", 10);
  EXPECT_NEAR(target().status[12], 20, 1e-9);
  EXPECT_EQ(target().favorability[kActor], 0);
  EXPECT_NEAR(change.target_change.at(kTarget).status.at(12), -10, 1e-9);
}

}  // namespace
}  // namespace velmora::test
