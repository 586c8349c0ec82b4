#pragma once
// The groups of relation levels that conditions and machines speak of. Levels run from 0 (a
// deadly enemy) to 10 (adoration), 5 being a stranger; favorability settles into them. Every
// condition and machine that means "someone it likes" or "someone it dislikes" names one of
// these groups, so that a goal's condition and the machine it starts always agree on who
// counts.
//
// The decisions behind the table:
//  - liked: from acquaintance (6) up. Chatting with a friend, looking for one and the "like"
//    conditions in a scene all mean this group; 4 is discontent and 5 a stranger.
//  - beyond friendship: from 8 up, whether asked of the character or of its target, and for
//    "someone beyond friendship is here" among the character's own relations.
//  - loved: admiration (9) and adoration (10), the only levels "has someone it likes" counts.
//    "Someone here holds the character beyond friendship" also asks for an admirer: somebody
//    at 8 toward the character standing in its scene does not count, unlike 8 between a
//    character and its own target.
//  - disliked: 0 to 4; "has someone it dislikes" counts only the detested, 0 to 3.
namespace velmora {

struct RelationGroup {
  int lowest;
  int highest;
  constexpr bool holds(int level) const { return lowest <= level && level <= highest; }
};

namespace relation_group {

inline constexpr int kTopLevel = 10;

inline constexpr RelationGroup kLiked{6, kTopLevel};
inline constexpr RelationGroup kBeyondFriendship{8, kTopLevel};
inline constexpr RelationGroup kLoved{9, kTopLevel};
inline constexpr RelationGroup kDisliked{0, 4};
inline constexpr RelationGroup kDetested{0, 3};
inline constexpr RelationGroup kHated{0, 2};
inline constexpr RelationGroup kHatred{0, 1};
inline constexpr RelationGroup kDeadlyEnemy{0, 0};

}  // namespace relation_group

}  // namespace velmora
