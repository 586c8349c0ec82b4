/*
 * Checks how a feeling between two characters is scaled, stored, limited and mirrored.
 * calculation_favorability returns a scaled amount, while add_favorability writes to the world:
 * the third argument names the character who holds the feeling and the second the one it is about.
 * A change record passed by pointer also switches on the mirrored feeling in the other direction.
 * The characters start with equal natures, and a test then overrides the nature or status it is
 * about.
 */
#include <gtest/gtest.h>

#include "character/favorability.h"
#include "core/character_record.h"
#include "core/world_tables.h"

namespace velmora {
namespace {

// At 50 on both sides the scaling leaves an amount unchanged, which makes 50 the neutral value.
Character with_natures(int id, double value) {
  Character c;
  c.cid = id;
  for (int nature = 0; nature < 18; ++nature) c.nature[nature] = value;
  return c;
}

// The multiplier starts from 1 and can turn negative: 100 facing 0 gives 1 - 8 = -7, so a gain of
// 10 becomes a loss of 70. A relation of level 4 adds 4, which makes it -3. The sides are not
// interchangeable: 25 facing 75 gives 9, but 75 facing 25 gives 1.
TEST(Favorability, ScalingFollowsBothPersonalitiesAndTheRelation) {
  struct Case {
    const char* name;
    double own, other;
    int relation;  // the target's relation type toward the character, -1 for none
    double multiplier;
  };
  const Case cases[] = {
      {"both middling", 50, 50, -1, 1},
      {"all 100 facing all 0", 100, 0, -1, -7},
      {"all 100 facing all 0, friends of level 4", 100, 0, 4, -3},
      {"all 0 facing all 100", 0, 100, -1, 9},
      {"all 25 facing all 75", 25, 75, -1, 1 + 8 * (0.5 + 0.5)},
      {"all 75 facing all 25", 75, 25, -1, 1 + 8 * (-0.5 + 0.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnedWorld owned_world = make_world();
    Cache& world = *owned_world;
    character_data(world)[1] = with_natures(1, c.own);
    character_data(world)[2] = with_natures(2, c.other);
    if (c.relation >= 0) character_data(world)[2].social_contact_data[1] = c.relation;
    EXPECT_NEAR(calculation_favorability(world, 1, 2, 10), 10 * c.multiplier, 1e-9);
  }
}

class AddFavorability : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int id = 0; id < 8; ++id) character_data(world_)[id] = with_natures(id, 50);
  }
  Character& b() { return character_data(world_)[1]; }
  OwnedWorld owned_world_ = make_world();
  Cache& world_ = *owned_world_;
};

TEST_F(AddFavorability, EvictsTheWeakestFeelingOnlyForAStrongerNewcomer) {
  // Nature 1 limits how many feelings are kept. A value of 3 leaves room for four, one more than
  // the value, so the entries below fill it exactly.
  b().nature[1] = 3;
  for (auto [id, value] : {std::pair{2, 10.0}, {3, 5.0}, {4, 5.0}, {5, 30.0}}) {
    b().favorability[id] = value;
    b().social_contact[7].insert(id);
    b().social_contact_data[id] = 7;
    b().social_contact_last_time[id] = 1;
    b().social_contact_last_cut_down_time[id] = 1;
  }
  // A weaker gain than the weakest feeling changes nothing, on either side.
  TargetChange change;
  // The change record would allow mirroring, so the empty map of character 6 shows that a refused
  // gain stops before that step.
  add_favorability(world_, 6, 1, 4, &change, 100);
  EXPECT_EQ(b().favorability.size(), 4u);
  EXPECT_FALSE(b().favorability.count(6));
  EXPECT_TRUE(character_data(world_)[6].favorability.empty());
  // A stronger one evicts the weakest, the later of the two fives, with its relation entries.
  add_favorability(world_, 6, 1, 8, nullptr, 100);
  EXPECT_EQ(b().favorability.size(), 4u);
  EXPECT_FALSE(b().favorability.count(4));
  EXPECT_TRUE(b().favorability.count(3));
  EXPECT_EQ(b().favorability.at(6), 8);
  EXPECT_FALSE(b().social_contact_data.count(4));
  EXPECT_FALSE(b().social_contact.at(7).count(4));
  EXPECT_FALSE(b().social_contact_last_time.count(4));
  EXPECT_FALSE(b().social_contact_last_cut_down_time.count(4));
  // The newcomer's cut-down time begins at the time passed to the call.
  EXPECT_EQ(b().social_contact_last_cut_down_time.at(6), 100);
  // A gain toward someone already liked never evicts.
  add_favorability(world_, 3, 1, -50, nullptr, 100);
  EXPECT_EQ(b().favorability.size(), 4u);
  // 5 - 50 = -45: a stored feeling may drop below zero and still keep its place.
  EXPECT_EQ(b().favorability.at(3), -45);
}

TEST_F(AddFavorability, ANatureOfZeroKeepsOneFeeling) {
  b().nature[1] = 0;
  add_favorability(world_, 2, 1, 5, nullptr, 1);
  // The new gain of 5 only equals the stored 5, yet it takes the single place; a newcomer is
  // refused when it is weaker.
  add_favorability(world_, 3, 1, 5, nullptr, 2);
  ASSERT_EQ(b().favorability.size(), 1u);
  EXPECT_TRUE(b().favorability.count(3));
}

// Status 12 holds the antipathy, 30 at the start. A gain of 50 uses up the 30 and leaves 20 as
// favorability, a gain of 10 just lowers it to 20, and a loss of 10 raises it to 40. Once used up,
// the status entry is erased and the change record holds 0 for it, not -30.
TEST_F(AddFavorability, AntipathyAbsorbsGainsFirst) {
  struct Case {
    const char* name;
    double amount;
    double favorability, change_favorability;
    bool antipathy_left;
    double antipathy, change_antipathy;
  };
  const Case cases[] = {
      {"gain above the antipathy", 50, 20, 20, false, 0, 0},
      {"gain below the antipathy", 10, 0, 0, true, 20, -10},
      {"a loss deepens it", -10, 0, 0, true, 40, 10},
      {"gain equal to it", 30, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Called again by hand to replace the characters, so that no row inherits feelings or
    // antipathy from the one before.
    SetUp();
    b().status[12] = 30;
    TargetChange change;
    add_favorability(world_, 2, 1, c.amount, &change, 7);
    // The entry exists, with value 0, even when antipathy absorbs the whole gain.
    EXPECT_EQ(b().favorability.at(2), c.favorability);
    EXPECT_EQ(change.favorability, c.change_favorability);
    EXPECT_EQ(b().status.count(12) == 1, c.antipathy_left);
    if (c.antipathy_left) {
      EXPECT_EQ(b().status.at(12), c.antipathy);
    }
    EXPECT_EQ(change.status.at(12), c.change_antipathy);
    // Mirrored with the given amount, without a change record.
    EXPECT_EQ(character_data(world_)[2].favorability.at(1), c.amount);
    EXPECT_FALSE(character_data(world_)[2].favorability.count(2));
  }
}

TEST_F(AddFavorability, WithoutAChangeRecordNothingIsMirrored) {
  add_favorability(world_, 2, 1, 6, nullptr, 3);
  EXPECT_EQ(b().favorability.at(2), 6);
  EXPECT_TRUE(character_data(world_)[2].favorability.empty());
  add_favorability(world_, 2, 99, 6, nullptr, 3);  // an unknown target: nothing happens
  // Looked up with count, because operator[] could itself create the character.
  EXPECT_FALSE(character_data(world_).count(99));
}

}  // namespace
}  // namespace velmora
