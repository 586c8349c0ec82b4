#pragma once
// Finding a character record by id in the hot loops of the simulation. Characters are stored
// in id order (the player 0 first, then 1, 2, ...), so an id is normally its own place in
// the table: looking there first spares the hash probe, and the hash still finds any record
// stored out of that order.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/character_record.h"
#include "core/world_tables.h"

namespace velmora {

// The hash probe for a record stored out of id order (or an id nobody has): nullptr if none.
// Out of line, so that the look-up by place stays small enough to be inlined where it is used.
Character* character_by_hash(Cache& world, int character_id);
const Character* character_by_hash(const Cache& world, int character_id);

inline Character* character_by_id(Cache& world, int character_id) {
  auto& characters = character_data(world);
  if (character_id >= 0 && static_cast<std::size_t>(character_id) < characters.size()) {
    auto placed = characters.nth(static_cast<std::size_t>(character_id));
    if (placed->first == character_id) return &placed.value();
  }
  return character_by_hash(world, character_id);
}

inline const Character* character_by_id(const Cache& world, int character_id) {
  const auto& characters = character_data(world);
  if (character_id >= 0 && static_cast<std::size_t>(character_id) < characters.size()) {
    auto placed = characters.nth(static_cast<std::size_t>(character_id));
    if (placed->first == character_id) return &placed->second;
  }
  return character_by_hash(world, character_id);
}

// The record of a character that must exist, as the table's `at` would give it.
[[noreturn]] inline void no_such_character(int character_id) {
  throw std::out_of_range("no character " + std::to_string(character_id));
}
inline Character& character_record(Cache& world, int character_id) {
  Character* character = character_by_id(world, character_id);
  if (character == nullptr) no_such_character(character_id);
  return *character;
}
inline const Character& character_record(const Cache& world, int character_id) {
  const Character* character = character_by_id(world, character_id);
  if (character == nullptr) no_such_character(character_id);
  return *character;
}

}  // namespace velmora
