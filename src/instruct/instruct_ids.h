#pragma once
// The player's instructions and their types. An instruction's number is also the command the
// player types or clicks, so the list below is numbered from 0 in order and never reordered:
// a new instruction goes at the end.
namespace velmora {

// Instruction types: the type filter of the in-scene screen, named by the InstructType table.
// PLAY and BATTLE exist in the table but no instruction carries them.
namespace instruct_type {
enum InstructType : int {
  DIALOGUE = 0,
  ACTIVE = 1,
  PERFORM = 2,
  PLAY = 4,
  BATTLE = 5,
  STUDY = 6,
  REST = 7,
  SYSTEM = 9,
};
}  // namespace instruct_type

namespace instruct {
enum Instruct : int {
  CHAT,
  ABUSE,
  EAT,
  MOVE,
  BUY_ITEM,
  BUY_FOOD,
  BUY_CLOTHING,
  DRINK_SPRING,
  WEAR,
  SINGING,
  DANCE,
  PLAY_PIANO,
  PLAY_GUITAR,
  VIEW_THE_SCHOOL_TIMETABLE,
  ATTEND_CLASS,
  TEACH_A_LESSON,
  SELF_STUDY,
  REST,
  SLEEP,
  SEE_ATTR,
  SEE_OWNER_ATTR,
  VIEW_CHARACTER_STATUS_LIST,
  COLLECTION_CHARACTER,
  UN_COLLECTION_CHARACTER,
  COLLECTION_SYSTEM,
  UN_COLLECTION_SYSTEM,
  SAVE,
  kInstructCount,  // not an instruction: how many there are
};
}  // namespace instruct

}  // namespace velmora
