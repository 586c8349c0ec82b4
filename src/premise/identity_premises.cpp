// Who a character is, whom it deals with and follows, what it carries and what it wears.
#include <array>
#include <string_view>

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "premise/premise_families.h"
#include "premise/premise_ids.h"
#include "premise/premise_support.h"
#include "world/class_time.h"

namespace velmora {

namespace {

using namespace premise_id;

// The bound is inclusive: age 12 still counts as primary and 13 does not. There is no lower limit.
constexpr int kOldestPrimaryPupilAge = 12;

// A sex-code row: met when the record's code is one of `codes` (a bit per code).
struct SexRow {
  // Views a string literal from premise_ids.h, so copies of a row held by the registered
  // conditions stay valid without owning the text.
  std::string_view id;
  // Picks whose record the condition receives, the character's own or its target's, so one test
  // serves both kinds of id.
  Whom whom;
  unsigned codes;
};
// Code 2 becomes 0b0100. A negative or very large shift is undefined, so sex_matches turns away
// codes outside 0-3 before calling this.
constexpr unsigned code(int sex) { return 1u << sex; }
// Keeps a complement within the four known codes: kAnyCode & ~code(0) is 0b1110, while ~code(0)
// alone would also set the higher bits.
constexpr unsigned kAnyCode = code(0) | code(1) | code(2) | code(3);
// A new row that means "other than" must also be named in sex_matches, because its bits alone do
// not say how to answer for a code outside 0-3.
constexpr std::array kSexRows{
    SexRow{kIsMan, Whom::kSubject, code(0)},
    SexRow{kIsNotMan, Whom::kSubject, kAnyCode & ~code(0)},
    SexRow{kIsWoman, Whom::kSubject, code(1)},
    SexRow{kIsManOrWoman, Whom::kSubject, code(0) | code(1)},
    SexRow{kIsSexCode2, Whom::kSubject, code(2)},
    SexRow{kIsSexCode3, Whom::kSubject, code(3)},
    SexRow{kIsNotSexCode3, Whom::kSubject, kAnyCode & ~code(3)},
    SexRow{kIsManOrSexCode2, Whom::kSubject, code(0) | code(2)},
    SexRow{kIsWomanOrSexCode2, Whom::kSubject, code(1) | code(2)},
    SexRow{kTargetIsMan, Whom::kTarget, code(0)},
    SexRow{kTargetIsWoman, Whom::kTarget, code(1)},
    SexRow{kTargetIsManOrSexCode2, Whom::kTarget, code(0) | code(2)},
    SexRow{kTargetIsWomanOrSexCode2, Whom::kTarget, code(1) | code(2)},
};

// "Other than" also covers a code outside 0-3, which the bit set cannot hold.
bool sex_matches(const SexRow& row, int sex) {
  const bool negated = row.id == kIsNotMan || row.id == kIsNotSexCode3;
  // Has to come before the shift below. With a code of 7, is_not_man and is_not_sex_code_3 hold
  // and the other rows fail.
  if (sex < 0 || sex > 3) return negated;
  return (row.codes & code(sex)) != 0;
}

// Items held by id, or by their tag in the Item table.
struct ItemRow {
  std::string_view id;
  int item;
  // The answer wanted from the lookup. Guitar 4 is listed with true and with false, so one of
  // have_guitar and no_have_guitar holds at any time.
  bool held;
};
constexpr std::array kItemRows{
    ItemRow{kHaveBasketball, 0, true},     ItemRow{kHaveFootball, 1, true}, ItemRow{kHaveTableTennis, 2, true},
    ItemRow{kHaveGuitar, 4, true},         ItemRow{kNoHaveGuitar, 4, false}, ItemRow{kHaveHarmonica, 5, true},
    ItemRow{kHaveBamBooFlute, 6, true},
};
struct ItemTagRow {
  std::string_view id;
  std::string_view tag;
};
constexpr std::array kItemTagRows{ItemTagRow{kHaveDrawItem, "Draw"}, ItemTagRow{kHaveShootingItem, "Shooting"}};

// Food in the bag that can be eaten and answers a need; `present` says which way round.
struct FoodRow {
  std::string_view id;
  int feel;
  bool present;
};
// Both rows of a status ask the same question and differ in the wanted answer, so they are
// complements. An empty bag meets not_have_food and no_have_drinks.
constexpr std::array kFoodRows{FoodRow{kHaveFood, kHungerStatus, true}, FoodRow{kNotHaveFood, kHungerStatus, false},
                               FoodRow{kHaveDrinks, kThirstStatus, true}, FoodRow{kNoHaveDrinks, kThirstStatus, false}};

// Wear slots: owning, wearing and not wearing a garment of each type.
struct ClothingRow {
  // Serves both as the key into Character::clothing and as the argument of wears_type, so a number
  // must mean the same slot in both.
  int type;
  std::string_view have;
  std::string_view wear;
  std::string_view no_wear;
};
constexpr std::array kClothingRows{
    ClothingRow{0, kHaveCoat, kWearCoat, kNoWearCoat},
    ClothingRow{1, kHaveUnderwear, kWearUnderwear, kNoWearUnderwear},
    ClothingRow{2, kHavePants, kWearPants, kNoWearPants},
    ClothingRow{3, kHaveSkirt, kWearSkirt, kNoWearSkirt},
    ClothingRow{4, kHaveShoes, kWearShoes, kNoWearShoes},
    ClothingRow{5, kHaveSocks, kWearSocks, kNoWearSocks},
    ClothingRow{6, kHaveBra, kWearBra, kNoWearBra},
    ClothingRow{7, kHaveUnderpants, kWearUnderpants, kNoWearUnderpants},
};

// A food counts when its eat flag is set and its feel holds the status; the scan stops at the
// first match. One food holding both statuses answers hunger and thirst alike.
bool bag_has_food_for(const Character& character, int feel) {
  for (const auto& [uid, food] : character.food_bag)
    if (food.eat && food.feel.contains(feel)) return true;
  return false;
}

// A type may be in the map with an empty list, so finding the key does not yet prove that a
// garment is there.
bool owns_type(const Character& character, int type) {
  auto found = character.clothing.find(type);
  return found != character.clothing.end() && !found->second.empty();
}

// The helpers differ in what a condition is handed: add_subject_premise gives the character's id
// and record, add_record_premise the one record chosen by Whom, and add_pair_premise the
// character's and the target's records together.
void register_identity(Registry& registry) {
  add_subject_premise(registry, kIsPlayer, [](Cache&, int id, Character&) { return id == kPlayerCharacterId; });
  add_subject_premise(registry, kNoPlayer, [](Cache&, int id, Character&) { return id != kPlayerCharacterId; });
  add_record_premise(registry, kIsStudent, Whom::kSubject,
                     [](Cache&, Character& c) { return c.age <= kOldestPupilAge; });
  add_record_premise(registry, kIsPrimarySchoolStudents, Whom::kSubject,
                     [](Cache&, Character& c) { return c.age <= kOldestPrimaryPupilAge; });
  // Decided by an entry in the school timetable, with no look at age, so this test is independent
  // of the age rule for students.
  add_subject_premise(registry, kIsTeacher,
                      [](Cache& world, int id, Character&) { return teacher_school_timetable(world).contains(id); });
  add_record_premise(registry, kTargetIsStudent, Whom::kTarget,
                     [](Cache&, Character& c) { return c.age <= kOldestPupilAge; });
  add_subject_premise(registry, kTargetIsPlayer,
                      [](Cache&, int, Character& c) { return c.target_character_id == kPlayerCharacterId; });
  // Uses "greater than" where no_player uses "not equal": a target id below the player's meets
  // neither this premise nor target_is_player.
  add_subject_premise(registry, kTargetNoPlayer,
                      [](Cache&, int, Character& c) { return c.target_character_id > kPlayerCharacterId; });
  // The player never meets this, even when its target is itself, and without a player record
  // nobody does.
  add_subject_premise(registry, kIsPlayerTarget, [](Cache& world, int id, Character&) {
    const Character* p = find_player(world);
    return id != kPlayerCharacterId && p != nullptr && p->target_character_id == id;
  });

  for (const SexRow& row : kSexRows)
    add_record_premise(registry, row.id, row.whom, [row](Cache&, Character& c) { return sex_matches(row, c.sex); });
  add_pair_premise(registry, kTargetSameSex, [](Cache&, Character& s, Character& t) { return t.sex == s.sex; });
  add_pair_premise(registry, kTargetDifferentSex, [](Cache&, Character& s, Character& t) { return t.sex != s.sex; });
}

void register_following(Registry& registry) {
  // A target id equal to the character's own id stands for having no target.
  add_subject_premise(registry, kHaveTarget, [](Cache&, int id, Character& c) { return c.target_character_id != id; });
  add_record_premise(registry, kTargetIsLive, Whom::kTarget, [](Cache&, Character& t) { return t.dead == 0; });
  add_record_premise(registry, kNoFollow, Whom::kSubject, [](Cache&, Character& c) { return c.follow == -1; });
  // A character whose follow field holds its own id meets neither this nor no_follow, so the two
  // are not complements.
  add_subject_premise(registry, kHaveFollow, [](Cache&, int id, Character& c) { return c.follow != -1 && c.follow != id; });
  add_record_premise(registry, kIsFollowPlayer, Whom::kSubject,
                     [](Cache&, Character& c) { return c.follow == kPlayerCharacterId; });
  // False has three causes: nobody is followed, the followed record is not found, or both stand at
  // the same position. It therefore does not prove that they are together.
  add_record_premise(registry, kNoInFollowTargetScene, Whom::kSubject, [](Cache& world, Character& c) {
    if (c.follow == -1) return false;
    const Character* followed = find_character(world, c.follow);
    return followed != nullptr && followed->position != c.position;
  });
  // Both need a real target other than the player; a target following nobody is "not
  // following the player".
  add_subject_premise(registry, kTargetIsFollowPlayer, [](Cache& world, int id, Character& c) {
    if (c.target_character_id == kPlayerCharacterId || c.target_character_id == id) return false;
    const Character* target = target_of(world, c);
    return target != nullptr && target->follow == kPlayerCharacterId;
  });
  add_subject_premise(registry, kTargetNotFollowPlayer, [](Cache& world, int id, Character& c) {
    if (c.target_character_id == kPlayerCharacterId || c.target_character_id == id) return false;
    const Character* target = target_of(world, c);
    return target != nullptr && target->follow != kPlayerCharacterId;
  });
  add_subject_premise(registry, kIsCollectionSystem, [](Cache& world, int, Character&) { return is_collection(world) != 0; });
  add_subject_premise(registry, kUnCollectionSystem, [](Cache& world, int, Character&) { return is_collection(world) == 0; });
  // Reads the player's marks, not the character's. With no player record this fails and
  // target_is_not_collection holds, which keeps the two exact complements.
  add_record_premise(registry, kTargetIsCollection, Whom::kSubject, [](Cache& world, Character& c) {
    const Character* p = find_player(world);
    return p != nullptr && p->collection_character.contains(c.target_character_id);
  });
  add_record_premise(registry, kTargetIsNotCollection, Whom::kSubject, [](Cache& world, Character& c) {
    const Character* p = find_player(world);
    return p == nullptr || !p->collection_character.contains(c.target_character_id);
  });
}

void register_activity(Registry& registry) {
  // Compares the destination of the behavior with the player's position; where the character
  // stands now plays no part.
  add_record_premise(registry, kGetIntoPlayerScene, Whom::kSubject, [](Cache& world, Character& c) {
    const Character* p = find_player(world);
    return p != nullptr && c.behavior.move_target == p->position;
  });
  // The last test demands that the character has already moved off. With the player at A and a
  // move from A to B, it fails while the character is still at A and holds once it is at B.
  add_record_premise(registry, kLeavePlayerScene, Whom::kSubject, [](Cache& world, Character& c) {
    const Character* p = find_player(world);
    return p != nullptr && c.behavior.move_src == p->position && c.behavior.move_target != p->position &&
           c.position != p->position;
  });
  add_record_premise(registry, kTargetIsSleep, Whom::kTarget, [](Cache&, Character& t) { return t.state == STATUS_SLEEP; });
  add_subject_premise(registry, kTargetIsSing, [](Cache& world, int id, Character& c) {
    const Character* target = target_of(world, c);
    return c.target_character_id != id && target != nullptr && target->state == STATUS_SINGING;
  });
  // The boundary lies between 1 and 2: a quality of 2 is good and a quality of 1 is rubbish.
  add_record_premise(registry, kEatGoodFood, Whom::kSubject, [](Cache&, Character& c) { return c.behavior.food_quality > 1; });
  add_record_premise(registry, kEatRubbishFood, Whom::kSubject, [](Cache&, Character& c) { return c.behavior.food_quality < 2; });
}

void register_possessions(Registry& registry) {
  for (const FoodRow& row : kFoodRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache&, Character& c) { return bag_has_food_for(c, row.feel) == row.present; });
  for (const ItemRow& row : kItemRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache&, Character& c) { return c.item.contains(row.item) == row.held; });
  for (const ItemTagRow& row : kItemTagRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache&, Character& c) {
      // The tag table is read when the premise is evaluated, not at registration. A tag with no
      // entry makes the premise fail.
      const auto& tags = game_data().config_item_tag_data;
      auto items = tags.find(std::string(row.tag));
      if (items == tags.end()) return false;
      for (int item : c.item)
        if (items->second.contains(item)) return true;
      return false;
    });
}

void register_clothing(Registry& registry) {
  for (const ClothingRow& row : kClothingRows) {
    // Owning and wearing are asked separately, so this answer says nothing about whether the
    // garment is on. The wear and no_wear conditions below negate each other.
    add_record_premise(registry, row.have, Whom::kSubject, [row](Cache&, Character& c) { return owns_type(c, row.type); });
    add_record_premise(registry, row.wear, Whom::kSubject, [row](Cache&, Character& c) { return wears_type(c, row.type); });
    add_record_premise(registry, row.no_wear, Whom::kSubject,
                       [row](Cache&, Character& c) { return !wears_type(c, row.type); });
  }
}

}  // namespace

// The groups only add entries and none reads what another added. The conditions run later, against
// the world passed to them.
void register_identity_premises(Registry& registry) {
  register_identity(registry);
  register_following(registry);
  register_activity(registry);
  register_possessions(registry);
  register_clothing(registry);
}

}  // namespace velmora
