#pragma once
// Behaviour ids and character states share one numbering: a behaviour and the state it puts
// its character in always carry the same number (MOVE and STATUS_MOVE are both 1).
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
enum BehaviorId : int {
  SHARE_BLANKLY = 0,
  MOVE = 1,
  REST = 2,
  ATTEND_CLASS = 3,
  EAT = 4,
  CHAT = 5,
  PLAY_PIANO = 6,
  SINGING = 7,
  SLEEP = 9,
  DEAD = 13,
  TEACHING = 16,
  PLAY_GUITAR = 17,
  SELF_STUDY = 18,
  DANCE = 20,
  ABUSE = 21,
  WEAR = 23,
  WASH = 24,
  PLAY_BALL = 25,
  SWIM = 26,
};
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
