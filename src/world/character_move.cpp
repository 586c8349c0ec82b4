#include "world/character_move.h"

#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/character_target.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"

namespace velmora {

CharacterMove character_move(const Cache& cache, int character_id, const ScenePath& target) {
  CharacterMove move;
  const ScenePath& position = character_record(cache, character_id).position;
  if (position == target) {
    move.flag = "end";
    return move;
  }
  const ScenePathEdgeTable::Step step = scene_path_edge().step_toward(position, target);
  if (step.next == nullptr) {
    move.flag = "null";
    return move;
  }
  move.next_scene = *step.next;
  move.minutes = step.minutes;
  return move;
}

void character_move_scene(Cache& cache, const ScenePath& old_path, const ScenePath& new_path,
                          int character_id) {
  Character& character = character_record(cache, character_id);
  if (auto old_scene = scene_data(cache).find(old_path); old_scene != scene_data(cache).end()) {
    auto& occupants = old_scene.value().character_list;
    // Constant time: the last occupant takes the leaver's place. Who stands where is a set,
    // not a queue; screens order a scene's characters themselves.
    occupants.unordered_erase(character_id);
    if (occupants.empty()) no_character_scene_set(cache).insert(old_scene->first);
  }
  bool arrives = false;
  if (auto new_scene = scene_data(cache).find(new_path); new_scene != scene_data(cache).end()) {
    auto& occupants = new_scene.value().character_list;
    arrives = !occupants.count(character_id);
    if (arrives) occupants.insert(character_id);
  }
  no_character_scene_set(cache).erase(new_path);
  // The paths may be the record's own position and walk target (a walk's end passes them so,
  // without copies): each field is written only after the last read of the one it may alias.
  character.behavior.move_src = old_path;
  if (arrives) character.position = new_path;
  character.behavior.move_target = new_path;
}

void own_charcter_move(Cache& cache, const ScenePath& target, const AdvanceMinutes& advance) {
  // The record is looked up afresh after every step: advancing the game may touch the table.
  auto player = [&cache]() -> Character& { return character_record(cache, kPlayerCharacterId); };
  while (player().position != target) {
    CharacterMove move = character_move(cache, kPlayerCharacterId, target);
    if (move.flag == "null" || move.next_scene.empty()) break;
    // Each step starts now: the time advance runs the player's behaviour from its start time.
    player().behavior.start_time = game_time(cache);
    player().behavior.behavior_id = behavior::MOVE;
    player().behavior.move_target = move.next_scene;
    // Where the step leaves from, so that the walk's start and end texts can name it; the
    // arrival sets it again to the same scene.
    player().behavior.move_src = player().position;
    player().behavior.duration = move.minutes;
    player().state = STATUS_MOVE;
    ScenePath before = player().position;
    advance(move.minutes);
    // A step that did not move the player (it died, or the move was not settled) would
    // repeat for ever.
    if (player().position == before) break;
  }
  set_target_character(cache, kPlayerCharacterId, kPlayerCharacterId);
  now_panel_id(cache) = IN_SCENE;
}

}  // namespace velmora
