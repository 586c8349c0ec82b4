#pragma once
// The ids the rules share: behaviours and the character states they put a character in, the
// body's statuses, the causes of death and the player.
namespace velmora {

enum CharacterStatus : int {
  STATUS_ARDER = 0,  // idle: the planner (or the player) picks what comes next
  STATUS_MOVE = 1,
  STATUS_REST = 2,
  STATUS_ATTEND_CLASS = 3,
  STATUS_EAT = 4,
  STATUS_CHAT = 5,
  STATUS_PLAY_PIANO = 6,
  STATUS_SINGING = 7,
  STATUS_SLEEP = 9,
  STATUS_DEAD = 13,
  STATUS_TEACHING = 16,
  STATUS_PLAY_GUITAR = 17,
  STATUS_SELF_STUDY = 18,
  STATUS_DANCE = 20,
  STATUS_ABUSE = 21,
  STATUS_WEAR = 23,
  // The town's own additions to the catalogue: washing up, ball games and swimming.
  STATUS_WASH = 24,
  STATUS_PLAY_BALL = 25,
  STATUS_SWIM = 26,
};

namespace behavior {
// Behaviours and states are one numbering: a behaviour and the state it puts its character in
// always carry the same number (MOVE and STATUS_MOVE are both 1), so a behaviour's id is its
// state under a second name.
using BehaviorId = CharacterStatus;
inline constexpr BehaviorId SHARE_BLANKLY = STATUS_ARDER;
inline constexpr BehaviorId MOVE = STATUS_MOVE;
inline constexpr BehaviorId REST = STATUS_REST;
inline constexpr BehaviorId ATTEND_CLASS = STATUS_ATTEND_CLASS;
inline constexpr BehaviorId EAT = STATUS_EAT;
inline constexpr BehaviorId CHAT = STATUS_CHAT;
inline constexpr BehaviorId PLAY_PIANO = STATUS_PLAY_PIANO;
inline constexpr BehaviorId SINGING = STATUS_SINGING;
inline constexpr BehaviorId SLEEP = STATUS_SLEEP;
inline constexpr BehaviorId DEAD = STATUS_DEAD;
inline constexpr BehaviorId TEACHING = STATUS_TEACHING;
inline constexpr BehaviorId PLAY_GUITAR = STATUS_PLAY_GUITAR;
inline constexpr BehaviorId SELF_STUDY = STATUS_SELF_STUDY;
inline constexpr BehaviorId DANCE = STATUS_DANCE;
inline constexpr BehaviorId ABUSE = STATUS_ABUSE;
inline constexpr BehaviorId WEAR = STATUS_WEAR;
inline constexpr BehaviorId WASH = STATUS_WASH;
inline constexpr BehaviorId PLAY_BALL = STATUS_PLAY_BALL;
inline constexpr BehaviorId SWIM = STATUS_SWIM;
}  // namespace behavior

// The body's statuses, rows of the CharacterState table. A food's feel amounts are keyed by
// the status they change, so these ids are also its feel ids: eating lowers hunger and thirst
// and raises the rest.
inline constexpr int kAcheStatus = 23;
inline constexpr int kVertigoStatus = 24;
inline constexpr int kTirednessStatus = 25;
inline constexpr int kIntoxicationStatus = 26;
inline constexpr int kHungerStatus = 27;
inline constexpr int kThirstStatus = 28;

// Rows of the cause-of-death table.
enum CauseOfDeath : int {
  DEATH_HUNGER = 0,
  DEATH_THIRST = 1,
  DEATH_HEALTH = 2,
  DEATH_EXHAUSTION = 3,
};

// The player is always character 0; a `target_character_id` of 0 also names the player.
inline constexpr int kPlayerCharacterId = 0;

}  // namespace velmora
