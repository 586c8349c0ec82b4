// How characters feel about each other, read from the relation types that favorability
// settles into: 0 to 4 the grades of dislike (0 the worst), 9 admiration, 10 adoration.
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/behavior_ids.h"
#include "core/cache.h"
#include "premise/premise_families.h"
#include "premise/premise_ids.h"
#include "premise/premise_support.h"

namespace velmora {

namespace {

using namespace premise_id;

constexpr int kAdmire = 9;
constexpr int kAdore = 10;

// Whose relation type is read: the character's toward its target, or the target's toward
// the character. A missing type meets none of these rows.
enum class Direction { kOwn, kTargets };
// Met when the type lies in [lowest, highest].
struct TypeRow {
  std::string_view id;
  Direction direction;
  int lowest;
  int highest;
};
constexpr int kTop = 10;
constexpr std::array kTypeRows{
    TypeRow{kTargetIsBeyondFriendship, Direction::kOwn, 8, kTop},
    TypeRow{kIsBeyondFriendshipTarget, Direction::kTargets, 8, kTop},
    TypeRow{kDislikeTarget, Direction::kOwn, 0, 4},
    TypeRow{kDetestTarget, Direction::kOwn, 0, 3},
    TypeRow{kHateTarget, Direction::kOwn, 0, 2},
    TypeRow{kHatredTarget, Direction::kOwn, 0, 1},
    TypeRow{kDeadlyEnemyTarget, Direction::kOwn, 0, 0},
    TypeRow{kTargetDislike, Direction::kTargets, 0, 4},
    TypeRow{kTargetDetest, Direction::kTargets, 0, 3},
    TypeRow{kTargetHate, Direction::kTargets, 0, 2},
    TypeRow{kTargetHatred, Direction::kTargets, 0, 1},
    TypeRow{kTargetDeadlyEnemy, Direction::kTargets, 0, 0},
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

// A set of relation types, a bit per type.
using Types = unsigned;
constexpr Types types(std::initializer_list<int> list) {
  Types set = 0;
  for (int type : list) set |= 1u << type;
  return set;
}
template <class Visit>
void for_each_type(Types set, Visit visit) {
  for (int type = 0; type <= kTop; ++type)
    if (set & (1u << type)) visit(type);
}

// Whether anyone of the listed relation types stands in the character's scene; `wanted`
// says which answer meets the row. Each row keeps its own list of types.
struct InSceneRow {
  std::string_view id;
  Types types;
  bool wanted;
};
constexpr std::array kInSceneRows{
    // Acquaintances and closer: 4 is discontent and 5 a stranger.
    InSceneRow{kHaveLikeTargetInScene, types({6, 7, 8, 9, 10}), true},
    InSceneRow{kNotHasLikeCharacterInScene, types({6, 7, 8, 9, 10}), false},
    InSceneRow{kBeyondFriendshipTargetInScene, types({3, 4, 5}), true},
    InSceneRow{kHaveDislikeTargetInScene, types({0, 1, 2, 3, 4}), true},
    InSceneRow{kNotHasDislikeTargetInScene, types({0, 1, 2, 3, 4}), false},
};

// Whether the sets of the listed types together hold anyone.
struct AnyoneRow {
  std::string_view id;
  Types types;
};
constexpr std::array kAnyoneRows{
    AnyoneRow{kHaveLikeTarget, types({kAdmire, kAdore})},
    AnyoneRow{kHaveDislikeTarget, types({0, 1, 2, 3})},  // the mildest dislike does not count
};

// The types between a character and its target; -1 where there is none.
struct Feelings {
  bool target_exists = false;
  int own = -1;
  int targets = -1;
};
Feelings feelings(Cache& world, int id, const Character& s) {
  const Character* target = target_of(world, s);
  if (target == nullptr) return {};
  return {true, relation_type_toward(s, s.target_character_id), relation_type_toward(*target, id)};
}

bool in_range(int type, const TypeRow& row) { return type >= 0 && row.lowest <= type && type <= row.highest; }

}  // namespace

void register_relation_premises(Registry& registry) {
  for (const TypeRow& row : kTypeRows)
    add_subject_premise(registry, row.id, [row](Cache& world, int id, Character& s) {
      const Feelings f = feelings(world, id, s);
      return f.target_exists && in_range(row.direction == Direction::kOwn ? f.own : f.targets, row);
    });
  add_subject_premise(registry, kNoBeyondFriendshipTarget, [](Cache& world, int id, Character& s) {
    const Feelings f = feelings(world, id, s);
    return f.target_exists && f.targets < 8;
  });
  add_subject_premise(registry, kTargetNotStranger, [](Cache& world, int id, Character& s) {
    const Feelings f = feelings(world, id, s);
    return f.target_exists && f.own >= 0 && f.targets >= 0;
  });

  for (const SetRow& row : kSetRows)
    add_subject_premise(registry, row.id, [row](Cache& world, int id, Character& s) {
      switch (row.member) {
        case Member::kTargetInMine: return relation_set(s, row.type).contains(s.target_character_id);
        case Member::kPlayerInMine: return relation_set(s, row.type).contains(kPlayerCharacterId);
        case Member::kMeInTargets: {
          Character* target = target_of(world, s);
          return target != nullptr && relation_set(*target, row.type).contains(id);
        }
      }
      return false;
    });

  for (const AnyoneRow& row : kAnyoneRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache&, Character& s) {
      bool anyone = false;
      for_each_type(row.types, [&](int type) { anyone = !relation_set(s, type).empty() || anyone; });
      return anyone;
    });

  for (const InSceneRow& row : kInSceneRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache& world, Character& s) {
      const Scene* scene = scene_of(world, s);
      bool present = false;
      for_each_type(row.types, [&](int type) {
        for (int member : relation_set(s, type))
          if (stands_in(scene, member)) present = true;
      });
      return present == row.wanted;
    });

  add_subject_premise(registry, kIsBeyondFriendshipTargetInScene, [](Cache& world, int id, Character& s) {
    const Scene* scene = scene_of(world, s);
    if (scene == nullptr) return false;
    for (int other : scene->character_list) {
      if (other == id) continue;
      const Character* someone = find_character(world, other);
      if (someone != nullptr && relation_type_toward(*someone, id) > 8) return true;
    }
    return false;
  });
}

}  // namespace velmora
