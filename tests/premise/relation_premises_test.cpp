// Feelings between a character and its target, and liked or disliked people in its scene.
#include <tuple>

#include "premise/premise_world_fixture.h"

namespace velmora::test {
namespace {

class RelationPremises : public PremiseWorld {
 protected:
  void SetUp() override {
    add(0);
    add(1);
    add(2);
    add(3);
    target(1, 2);
  }
  // `from` holds relation `type` toward `to`.
  void relate(int from, int to, int type) {
    at(from).social_contact[type].insert(to);
    at(from).social_contact_data[to] = type;
  }
};

TEST_F(RelationPremises, OwnTypeTowardTheTarget) {
  // type: dislike, detest, hate, hatred, deadly enemy, beyond friendship
  for (auto [type, dislike, detest, hate, hatred, deadly, beyond] :
       {std::tuple{0, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 0, 0}, {2, 1, 1, 1, 0, 0, 0}, {3, 1, 1, 0, 0, 0, 0},
        {4, 1, 0, 0, 0, 0, 0}, {7, 0, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 1}, {10, 0, 0, 0, 0, 0, 1}}) {
    at(1).social_contact.clear();
    at(1).social_contact_data.clear();
    relate(1, 2, type);
    expect(1, {{"dislike_target", dislike}, {"detest_target", detest}, {"hate_target", hate},
               {"hatred_target", hatred}, {"deadly_enemy_target", deadly}, {"target_is_beyond_friendship", beyond}});
    // The mirror reads the target's type toward the character, which it does not have.
    expect(1, {{"target_dislike", 0}, {"target_not_stranger", 0}, {"no_beyond_friendship_target", 1}});
  }
  // Only dislike grades 0 to 3 count as having someone disliked.
  expect(1, {{"have_dislike_target", 0}});
  at(1).social_contact.clear();
  relate(1, 3, 4);
  expect(1, {{"have_dislike_target", 0}});
  relate(1, 3, 3);
  expect(1, {{"have_dislike_target", 1}});
}

TEST_F(RelationPremises, TheTargetsTypeTowardTheCharacter) {
  expect(1, {{"no_beyond_friendship_target", 1}, {"is_beyond_friendship_target", 0}, {"target_dislike", 0},
             {"target_deadly_enemy", 0}});
  for (auto [type, dislike, detest, hate, hatred, deadly, beyond] :
       {std::tuple{0, 1, 1, 1, 1, 1, 0}, {2, 1, 1, 1, 0, 0, 0}, {4, 1, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 1}}) {
    at(2).social_contact_data.clear();
    relate(2, 1, type);
    expect(1, {{"target_dislike", dislike}, {"target_detest", detest}, {"target_hate", hate},
               {"target_hatred", hatred}, {"target_deadly_enemy", deadly}, {"is_beyond_friendship_target", beyond},
               {"no_beyond_friendship_target", 1 - beyond}});
  }
  relate(1, 2, 6);
  expect(1, {{"target_not_stranger", 1}});
}

TEST_F(RelationPremises, LoveSetsOnBothSides) {
  expect(1, {{"target_is_adore", 0}, {"target_is_admire", 0}, {"target_adore", 0}, {"target_admire", 0},
             {"player_is_adore", 0}, {"have_like_target", 0}});
  // Reading a type's set creates it empty.
  EXPECT_TRUE(at(1).social_contact.contains(9));
  EXPECT_TRUE(at(1).social_contact.contains(10));
  EXPECT_TRUE(at(2).social_contact.contains(10));
  relate(1, 2, 10);
  relate(1, 0, 10);
  relate(2, 1, 9);
  expect(1, {{"target_is_adore", 1}, {"target_is_admire", 0}, {"player_is_adore", 1}, {"target_adore", 0},
             {"target_admire", 1}, {"have_like_target", 1}});
}

TEST_F(RelationPremises, LikedAndDislikedPeopleInTheScene) {
  place(1, "4");
  place(3, "4");
  place(2, "9");
  expect(1, {{"have_like_target_in_scene", 0}, {"not_has_like_character_in_scene", 1},
             {"have_dislike_target_in_scene", 0}, {"not_has_dislike_target_in_scene", 1},
             {"beyond_friendship_target_in_scene", 0}});
  // One relation toward the one other here (3), a liked one (7) elsewhere: each level lies in
  // the groups the conditions and the machines share, liked 6-10, beyond friendship 8-10 and
  // disliked 0-4.
  for (auto [type, like, dislike, beyond] :
       {std::tuple{0, 0, 1, 0}, {3, 0, 1, 0}, {4, 0, 1, 0}, {5, 0, 0, 0}, {6, 1, 0, 0}, {7, 1, 0, 0},
        {8, 1, 0, 1}, {10, 1, 0, 1}}) {
    SCOPED_TRACE(type);
    at(1).social_contact.clear();
    relate(1, 3, type);
    relate(1, 2, 7);
    expect(1, {{"have_like_target_in_scene", like}, {"not_has_like_character_in_scene", 1 - like},
               {"have_dislike_target_in_scene", dislike}, {"not_has_dislike_target_in_scene", 1 - dislike},
               {"beyond_friendship_target_in_scene", beyond}});
  }

  // Someone here who admires or adores the character: 8 toward it is not enough here,
  // although it is between a character and its target.
  at(1).social_contact.clear();
  for (auto [type, met] : {std::pair{7, 0}, {8, 0}, {9, 1}, {10, 1}}) {
    SCOPED_TRACE(type);
    relate(3, 1, type);
    expect(1, {{"is_beyond_friendship_target_in_scene", met}});
  }
  relate(2, 1, 10);  // elsewhere
  at(3).social_contact_data.clear();
  expect(1, {{"is_beyond_friendship_target_in_scene", 0}});
}

}  // namespace
}  // namespace velmora::test
