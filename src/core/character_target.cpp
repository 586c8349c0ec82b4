#include "core/character_target.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/target_index.h"
#include "core/world_tables.h"

namespace velmora {

namespace {

// Nobody is left behind by the player (0: a target of 0 already means "nobody else"), and a
// character is never left behind by itself.
bool indexed(int character_id, int target_id) { return target_id != character_id && target_id != 0; }

TargetIndex& built_index(Cache& world) {
  TargetIndex& index = targeted_by(world);
  if (index.built) return index;
  index.busy_with.clear();
  for (const auto& [id, character] : character_data(world))
    if (indexed(id, character.target_character_id))
      if (std::vector<int>* busy = index.list_of(character.target_character_id)) busy->push_back(id);
  index.built = true;
  return index;
}

}  // namespace

void set_target_character(Cache& world, int character_id, int target_id) {
  Character* character = character_by_id(world, character_id);
  if (character == nullptr) throw std::out_of_range("no character " + std::to_string(character_id));
  character->target_character_id = target_id;
  // Before the first lookup the index is built from the records, this change included.
  if (!targeted_by(world).built || !indexed(character_id, target_id)) return;
  std::vector<int>* busy = targeted_by(world).list_of(target_id);
  if (busy && std::find(busy->begin(), busy->end(), character_id) == busy->end()) busy->push_back(character_id);
}

void release_busy_with(Cache& world, int character_id, const OrderedSet<int>& occupants) {
  TargetIndex& index = built_index(world);
  std::vector<int>* busy = index.busy_with_target(character_id);
  if (busy == nullptr) return;
  std::erase_if(*busy, [&](int other_id) {
    Character* other = character_by_id(world, other_id);
    if (other == nullptr || other->target_character_id != character_id) return true;  // stale
    if (!occupants.contains(other_id)) return false;  // busy with it from another scene
    other->target_character_id = 0;
    return true;
  });
}

}  // namespace velmora
