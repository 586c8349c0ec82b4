/*
 * Finds a record by key whatever its place, and hands out its address inside the world's table,
 * not a copy.
 */
#include "core/character_lookup.h"

namespace velmora {

Character* character_by_hash(Cache& world, int character_id) {
  auto& characters = character_data(world);
  // Negative ids and ids past the table's size come straight here.
  auto found = characters.find(character_id);
  return found == characters.end() ? nullptr : &found.value();
}

const Character* character_by_hash(const Cache& world, int character_id) {
  const auto& characters = character_data(world);
  auto found = characters.find(character_id);
  return found == characters.end() ? nullptr : &found->second;
}

}  // namespace velmora
