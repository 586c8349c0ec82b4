// Who a character is, its target, following, marks, walks, possessions and clothes.
#include <tuple>

#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "premise/premise_world_fixture.h"

namespace velmora::test {
namespace {

// Checks who a character is and what it owns, wears, follows or is doing, by building small worlds
// and listing id and answer pairs for one character. There is no shared SetUp: a test adds its own
// characters, then sets places, targets and record fields before asking. Player premises refer to
// character 0. Loops that call add again for the same number count on getting a fresh record.
class IdentityPremises : public PremiseWorld {};

TEST_F(IdentityPremises, AgeAndRoleAndThePlayer) {
  add(0, 20);
  add(1, 12);
  add(2, 18);
  add(3, 19);
  // An empty timetable entry is enough to make character 3 a teacher. The player, aged 20, has no
  // entry and is neither student nor teacher.
  teacher_school_timetable(world)[3] = {};
  // The player has no target yet target_is_player holds, because an untargeted character stands in
  // as its own target here.
  expect(0, {{"is_player", 1}, {"no_player", 0}, {"is_student", 0}, {"is_teacher", 0}, {"target_is_player", 1},
             {"target_no_player", 0}, {"is_player_target", 0}, {"have_target", 0}});
  expect(1, {{"is_player", 0}, {"no_player", 1}, {"is_student", 1}, {"is_primary_school_students", 1},
             {"target_no_player", 1}, {"target_is_player", 0}, {"have_target", 0}});
  expect(2, {{"is_student", 1}, {"is_primary_school_students", 0}});
  expect(3, {{"is_student", 0}, {"is_teacher", 1}});

  // The player's target is marked on the other side; the target's age is read for students.
  target(0, 2);
  target(3, 1);
  expect(2, {{"is_player_target", 1}});
  expect(3, {{"target_is_student", 1}, {"have_target", 1}, {"target_no_player", 1}});
  // The player is 20, past the student limit that lies between 18 and 19, so the student answer
  // flips along with the player ones.
  target(3, 0);
  expect(3, {{"target_is_student", 0}, {"target_is_player", 1}, {"target_no_player", 0}});
}

TEST_F(IdentityPremises, SexCodesOfTheCharacterAndItsTarget) {
  struct Case {
    int sex;
    int man, not_man, woman, man_or_woman, code2, code3, not_code3, man_or_2, woman_or_2;
  };
  // The values fill the fields by position, so reordering the struct changes their meaning. Code 2
  // satisfies both "or_sex_code_2" forms but not man_or_woman; code 3 satisfies just is_not_man
  // and its own premise.
  for (const Case& c : {Case{0, 1, 0, 0, 1, 0, 0, 1, 1, 0}, Case{1, 0, 1, 1, 1, 0, 0, 1, 0, 1},
                        Case{2, 0, 1, 0, 0, 1, 0, 1, 1, 1}, Case{3, 0, 1, 0, 0, 0, 1, 0, 0, 0}}) {
    add(1, 16, c.sex);
    expect(1, {{"is_man", c.man}, {"is_not_man", c.not_man}, {"is_woman", c.woman},
               {"is_man_or_woman", c.man_or_woman}, {"is_sex_code_2", c.code2}, {"is_sex_code_3", c.code3},
               {"is_not_sex_code_3", c.not_code3}, {"is_man_or_sex_code_2", c.man_or_2},
               {"is_woman_or_sex_code_2", c.woman_or_2}});
    // Without a target the target forms test the character itself.
    expect(1, {{"target_is_man", c.man}, {"target_is_woman", c.woman},
               {"target_is_man_or_sex_code_2", c.man_or_2}, {"target_is_woman_or_sex_code_2", c.woman_or_2},
               {"target_same_sex", 1}, {"target_different_sex", 0}});
  }
  // The loop left character 1 with sex 3, so it is added again as 0 before being compared with a
  // target of sex 1.
  add(1, 16, 0);
  add(2, 16, 1);
  target(1, 2);
  expect(1, {{"target_is_woman", 1}, {"target_is_man", 0}, {"target_same_sex", 0}, {"target_different_sex", 1},
             {"is_man", 1}});
}

TEST_F(IdentityPremises, TargetFollowingAndMarks) {
  add(0);
  add(1);
  add(2);
  place(0, "1");
  place(1, "2");
  place(2, "2");
  at(2).follow = -1;
  target(1, 2);
  expect(1, {{"no_follow", 1}, {"have_follow", 0}, {"is_follow_player", 0}, {"no_in_follow_target_scene", 0},
             {"target_is_follow_player", 0}, {"target_not_follow_player", 1}, {"target_is_live", 1}});
  at(2).dead = 1;
  at(2).follow = 0;
  expect(1, {{"target_is_live", 0}, {"target_is_follow_player", 1}, {"target_not_follow_player", 0}});

  // Following oneself is not following; following someone elsewhere leaves their scene.
  at(1).follow = 1;
  // The two premises are not opposites: following oneself fails both, while a follow value of -1,
  // as set for character 2, means following nobody.
  expect(1, {{"have_follow", 0}, {"no_follow", 0}});
  at(1).follow = 0;
  // Character 0 stands in scene "1" and the follower in "2", so the scenes differ. Following
  // character 2, who shares scene "2", clears the premise.
  expect(1, {{"have_follow", 1}, {"is_follow_player", 1}, {"no_in_follow_target_scene", 1}});
  at(1).follow = 2;
  expect(1, {{"no_in_follow_target_scene", 0}});

  // Neither target form holds without a target, nor when the target is the player.
  target(1, 1);
  expect(1, {{"target_is_follow_player", 0}, {"target_not_follow_player", 0}});
  target(1, 0);
  expect(1, {{"target_is_follow_player", 0}, {"target_not_follow_player", 0}});

  target(1, 2);
  // The mark is kept in the player's record, although the premise is asked for character 1 about
  // its target.
  at(0).collection_character.insert(2);
  expect(1, {{"target_is_collection", 1}, {"target_is_not_collection", 0}, {"un_collection_system", 1},
             {"is_collection_system", 0}});
  is_collection(world) = 1;
  target(1, 1);
  expect(1, {{"target_is_collection", 0}, {"target_is_not_collection", 1}, {"is_collection_system", 1},
             {"un_collection_system", 0}});
}

TEST_F(IdentityPremises, WalksAndActivityAroundThePlayer) {
  add(0);
  add(1);
  add(2);
  place(0, "5");
  place(1, "6");
  at(1).behavior.move_src = {"5"};
  at(1).behavior.move_target = {"6"};
  expect(1, {{"leave_player_scene", 1}, {"get_into_player_scene", 0}});
  // The source stays at the player's scene, so changing the destination alone turns leaving into
  // entering.
  at(1).behavior.move_target = {"5"};
  expect(1, {{"leave_player_scene", 0}, {"get_into_player_scene", 1}});

  target(1, 2);
  at(2).state = 9;  // asleep
  expect(1, {{"target_is_sleep", 1}, {"target_is_sing", 0}});
  at(2).state = 7;  // singing
  expect(1, {{"target_is_sleep", 0}, {"target_is_sing", 1}});
  // Singing alone is not a target singing.
  at(1).state = 7;
  // With itself as target the singing premise fails, unlike the sex premises, which then test the
  // character itself.
  target(1, 1);
  expect(1, {{"target_is_sing", 0}});

  // Quality 2 is the lowest that counts as good; 0 and 1 are rubbish, with no value in between.
  for (auto [quality, good, rubbish] : {std::tuple{0, 0, 1}, {1, 0, 1}, {2, 1, 0}, {3, 1, 0}}) {
    at(1).behavior.food_quality = quality;
    expect(1, {{"eat_good_food", good}, {"eat_rubbish_food", rubbish}});
  }
}

TEST_F(IdentityPremises, FoodAndItemsCarried) {
  Character& c = add(1);
  expect(1, {{"have_food", 0}, {"not_have_food", 1}, {"have_drinks", 0}, {"no_have_drinks", 1}});
  Food drink;
  drink.eat = true;
  // The feel key decides the kind: 28 makes a drink and 27 makes food, so water alone leaves
  // have_food at 0.
  drink.feel[28] = 5;
  c.food_bag["water"] = drink;
  Food raw;  // not ready to eat: it satisfies hunger only once cooked
  raw.feel[27] = 5;
  c.food_bag["rice"] = raw;
  expect(1, {{"have_food", 0}, {"not_have_food", 1}, {"have_drinks", 1}, {"no_have_drinks", 0}});
  c.food_bag["rice"].eat = true;
  expect(1, {{"have_food", 1}, {"not_have_food", 0}});

  expect(1, {{"have_guitar", 0}, {"no_have_guitar", 1}, {"have_draw_item", 0}});
  // Carrying is tested by membership in a set of item numbers. The drawing premise goes by a tag
  // on the item instead, so it follows the item table.
  c.item = {0, 1, 2, 4, 5, 6, 7};  // item 7 carries the tag "Draw"
  expect(1, {{"have_basketball", 1}, {"have_football", 1}, {"have_table_tennis", 1}, {"have_guitar", 1},
             {"no_have_guitar", 0}, {"have_harmonica", 1}, {"have_bam_boo_flute", 1}, {"have_draw_item", 1},
             {"have_shooting_item", 0}});
}

TEST_F(IdentityPremises, ClothesOwnedAndWornBySlot) {
  // The position in these three arrays is the clothing slot number, so they must keep the same
  // order.
  const char* have[] = {"have_coat", "have_underwear", "have_pants", "have_skirt",
                        "have_shoes", "have_socks", "have_bra", "have_underpants"};
  const char* wear[] = {"wear_coat", "wear_underwear", "wear_pants", "wear_skirt",
                        "wear_shoes", "wear_socks", "wear_bra", "wear_underpants"};
  const char* no_wear[] = {"no_wear_coat", "no_wear_underwear", "no_wear_pants", "no_wear_skirt",
                           "no_wear_shoes", "no_wear_socks", "no_wear_bra", "no_wear_underpants"};
  for (int type = 0; type < 8; ++type) {
    // A fresh record per pass keeps the neighbour check valid: at type 7 the next slot wraps to 0,
    // which was filled in the first pass.
    Character& c = add(1);
    c.clothing[type];  // an empty wardrobe slot owns nothing
    c.put_on[type] = "";
    expect(1, {{have[type], 0}, {wear[type], 0}, {no_wear[type], 1}});
    c.clothing[type]["u1"].uid = "u1";
    c.put_on[type] = "u1";
    expect(1, {{have[type], 1}, {wear[type], 1}, {no_wear[type], 0}});
    // Only its own slot: the next slot is still bare.
    expect(1, {{have[(type + 1) % 8], 0}, {wear[(type + 1) % 8], 0}});
  }
}

}  // namespace
}  // namespace velmora::test
