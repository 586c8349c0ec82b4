// How characters feel about each other, read from the relation types that favorability
// settles into, by the groups every condition and machine shares.
#include <array>
#include <string_view>

#include "character/relation_groups.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "premise/premise_families.h"
#include "premise/premise_ids.h"
#include "premise/premise_support.h"

namespace velmora {

namespace {

using namespace premise_id;

// Relation types used as keys into social_contact by the set rows below.
constexpr int kAdmire = 9;
constexpr int kAdore = 10;

// Whose relation type is read: the character's toward its target, or the target's toward
// the character. A missing type meets none of these rows.
enum class Direction { kOwn, kTargets };
struct TypeRow {
  std::string_view id;
  Direction direction;
  RelationGroup group;
};
constexpr std::array kTypeRows{
    TypeRow{kTargetIsBeyondFriendship, Direction::kOwn, relation_group::kBeyondFriendship},
    TypeRow{kIsBeyondFriendshipTarget, Direction::kTargets, relation_group::kBeyondFriendship},
    TypeRow{kDislikeTarget, Direction::kOwn, relation_group::kDisliked},
    TypeRow{kDetestTarget, Direction::kOwn, relation_group::kDetested},
    TypeRow{kHateTarget, Direction::kOwn, relation_group::kHated},
    TypeRow{kHatredTarget, Direction::kOwn, relation_group::kHatred},
    TypeRow{kDeadlyEnemyTarget, Direction::kOwn, relation_group::kDeadlyEnemy},
    TypeRow{kTargetDislike, Direction::kTargets, relation_group::kDisliked},
    TypeRow{kTargetDetest, Direction::kTargets, relation_group::kDetested},
    TypeRow{kTargetHate, Direction::kTargets, relation_group::kHated},
    TypeRow{kTargetHatred, Direction::kTargets, relation_group::kHatred},
    TypeRow{kTargetDeadlyEnemy, Direction::kTargets, relation_group::kDeadlyEnemy},
};

// Membership in one relation set: `whose` set holds `who`.
enum class Member { kTargetInMine, kPlayerInMine, kMeInTargets };
struct SetRow {
  std::string_view id;
  int type;
  Member member;
};
constexpr std::array kSetRows{
    SetRow{kTargetIsAdore, kAdore, Member::kTargetInMine},
    SetRow{kTargetIsAdmire, kAdmire, Member::kTargetInMine},
    SetRow{kPlayerIsAdore, kAdore, Member::kPlayerInMine},
    SetRow{kTargetAdore, kAdore, Member::kMeInTargets},
    SetRow{kTargetAdmire, kAdmire, Member::kMeInTargets},
};

// Both ends are visited: a group from 3 to 5 gives 3, 4 and 5, and one whose lowest exceeds its
// highest gives nothing.
template <class Visit>
void for_each_type(RelationGroup group, Visit visit) {
  for (int type = group.lowest; type <= group.highest; ++type) visit(type);
}

// Whether anyone of the group stands in the character's scene; `wanted` says which answer
// meets the row.
struct InSceneRow {
  std::string_view id;
  RelationGroup group;
  bool wanted;
};
// The kLiked rows answer opposite ways, as do the kDisliked rows, so an existing character meets
// exactly one of each such pair.
constexpr std::array kInSceneRows{
    InSceneRow{kHaveLikeTargetInScene, relation_group::kLiked, true},
    InSceneRow{kNotHasLikeCharacterInScene, relation_group::kLiked, false},
    InSceneRow{kBeyondFriendshipTargetInScene, relation_group::kBeyondFriendship, true},
    InSceneRow{kHaveDislikeTargetInScene, relation_group::kDisliked, true},
    InSceneRow{kNotHasDislikeTargetInScene, relation_group::kDisliked, false},
};

// Whether the sets of the group together hold anyone.
struct AnyoneRow {
  std::string_view id;
  RelationGroup group;
};
constexpr std::array kAnyoneRows{
    AnyoneRow{kHaveLikeTarget, relation_group::kLoved},
    AnyoneRow{kHaveDislikeTarget, relation_group::kDetested},
};

// The types between a character and its target; -1 where there is none.
struct Feelings {
  // Kept apart from the types, because -1 alone could not tell a missing target record from a
  // target without a relation.
  bool target_exists = false;
  int own = -1;
  int targets = -1;
};
// The two lookups are independent, so one side may have a type while the other is -1. A character
// that targets itself reads the same entry twice.
Feelings feelings(Cache& world, int id, const Character& s) {
  const Character* target = target_of(world, s);
  if (target == nullptr) return {};
  return {true, relation_type_toward(s, s.target_character_id), relation_type_toward(*target, id)};
}

// The check against 0 keeps the -1 of a missing relation out whatever bounds the group has.
bool in_range(int type, const TypeRow& row) { return type >= 0 && row.group.holds(type); }

}  // namespace

void register_relation_premises(Registry& registry) {
  // The lambda holds its own copy of the row, since it runs long after this loop has ended.
  for (const TypeRow& row : kTypeRows)
    add_subject_premise(registry, row.id, [row](Cache& world, int id, Character& s) {
      const Feelings f = feelings(world, id, s);
      return f.target_exists && in_range(row.direction == Direction::kOwn ? f.own : f.targets, row);
    });
  add_subject_premise(registry, kNoBeyondFriendshipTarget, [](Cache& world, int id, Character& s) {
    const Feelings f = feelings(world, id, s);
    // Goes without in_range on purpose of the -1: a target with no relation toward the character
    // counts as below the group, while a missing target record does not meet the row.
    return f.target_exists && f.targets < relation_group::kBeyondFriendship.lowest;
  });
  add_subject_premise(registry, kTargetNotStranger, [](Cache& world, int id, Character& s) {
    const Feelings f = feelings(world, id, s);
    // Both directions must have a type, and type 0 counts as one; 0 and 4 meets the row, 0 and -1
    // does not.
    return f.target_exists && f.own >= 0 && f.targets >= 0;
  });

  for (const SetRow& row : kSetRows)
    add_subject_premise(registry, row.id, [row](Cache& world, int id, Character& s) {
      switch (row.member) {
        // Compares ids alone, so the target's record is not looked up here.
        case Member::kTargetInMine: return relation_set(s, row.type).contains(s.target_character_id);
        case Member::kPlayerInMine: return relation_set(s, row.type).contains(kPlayerCharacterId);
        case Member::kMeInTargets: {
          // The set belongs to the target this time, so its record must be found before
          // relation_set can read or create the entry.
          Character* target = target_of(world, s);
          return target != nullptr && relation_set(*target, row.type).contains(id);
        }
      }
      return false;
    });

  for (const AnyoneRow& row : kAnyoneRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache&, Character& s) {
      bool anyone = false;
      // relation_set stands left of the || so that it runs for every type of the group. With
      // anyone first, a hit on the first type would skip the later calls and leave their missing
      // sets uncreated.
      for_each_type(row.group, [&](int type) { anyone = !relation_set(s, type).empty() || anyone; });
      return anyone;
    });

  for (const InSceneRow& row : kInSceneRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache& world, Character& s) {
      const Scene* scene = scene_of(world, s);
      bool present = false;
      // Walks the whole group even after a hit, which again creates each missing set. Without a
      // scene stands_in answers false for every member.
      for_each_type(row.group, [&](int type) {
        for (int member : relation_set(s, type))
          if (stands_in(scene, member)) present = true;
      });
      // With nobody present, or no scene at all, present is false: a row wanting false is met and
      // a row wanting true is not.
      return present == row.wanted;
    });

  // The reverse of the rows above: it asks the others in the scene for their type toward this
  // character, not this character's own sets. It can stop at the first match, because
  // relation_type_toward creates no entries.
  add_subject_premise(registry, kIsBeyondFriendshipTargetInScene, [](Cache& world, int id, Character& s) {
    const Scene* scene = scene_of(world, s);
    if (scene == nullptr) return false;
    for (int other : scene->character_list) {
      // The scene's list can hold the character itself, whose type toward itself must not count.
      if (other == id) continue;
      const Character* someone = find_character(world, other);
      if (someone != nullptr && relation_group::kLoved.holds(relation_type_toward(*someone, id)))
        return true;
    }
    return false;
  });
}

}  // namespace velmora
