/*
 * Looks up character records by id and reads single facts from them for the registered conditions.
 * The player and the target are both found through find_character, so one lookup decides what an
 * unknown id yields. Conditions get their record from record_of, then call the entry, relation,
 * garment or scene readers on it.
 */
#include "premise/premise_support.h"

#include <utility>

#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "world/map_path.h"

namespace velmora {

Character* find_character(Cache& world, int character_id) { return character_by_id(world, character_id); }

Character* find_player(Cache& world) { return find_character(world, kPlayerCharacterId); }

Character* target_of(Cache& world, const Character& subject) {
  return find_character(world, subject.target_character_id);
}

Character* record_of(Cache& world, Character& subject, Whom whom) {
  return whom == Whom::kSubject ? &subject : target_of(world, subject);
}

double& status_entry(Character& character, int status_id) {
  // try_emplace leaves an existing value alone: a status at 7 stays 7, and just a missing one
  // starts at 0.0.
  return character.status.try_emplace(status_id, 0.0).first.value();
}

OrderedSet<int>& relation_set(Character& character, int relation_type) {
  return character.social_contact.try_emplace(relation_type).first.value();
}

int relation_type_toward(const Character& character, int other) {
  // Keyed by the other character's id, unlike social_contact, which is keyed by relation type;
  // find adds no entry.
  auto found = character.social_contact_data.find(other);
  return found == character.social_contact_data.end() ? -1 : found->second;
}

bool wears_type(const Character& character, int type) {
  auto found = character.put_on.find(type);
  return found != character.put_on.end() && !found->second.empty();
}

std::string scene_path_string(const ScenePath& path) { return get_map_system_path_str(path); }

Scene* scene_of(Cache& world, const Character& character) {
  auto found = scene_data(world).find(character.position);
  return found == scene_data(world).end() ? nullptr : &found.value();
}

bool stands_in(const Scene* scene, int character_id) {
  return scene != nullptr && scene->character_list.contains(character_id);
}

CivilTime behaviour_time(const Character& character) { return to_civil_time(character.behavior.start_time); }

void add_mirrored_premise(Registry& registry, std::string_view id, std::string_view target_id,
                          const RecordCondition& condition) {
  // Both registrations take their own copy of the condition, so it may be a temporary at the
  // caller.
  add_record_premise(registry, id, Whom::kSubject, condition);
  add_record_premise(registry, target_id, Whom::kTarget, condition);
}

}  // namespace velmora
