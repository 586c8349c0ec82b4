#pragma once
// Finding a character record by id in the hot loops of the simulation. Characters are stored
// in id order (the player 0 first, then 1, 2, ...), so an id is normally its own place in
// the table: looking there first spares the hash probe, and the hash still finds any record
// stored out of that order.
#include <cstddef>

#include "core/character_record.h"
#include "core/world_tables.h"

namespace velmora {

inline Character* character_by_id(Cache& world, int character_id) {
  auto& characters = character_data(world);
  if (character_id >= 0 && static_cast<std::size_t>(character_id) < characters.size()) {
    auto placed = characters.nth(static_cast<std::size_t>(character_id));
    if (placed->first == character_id) return &placed.value();
  }
  auto found = characters.find(character_id);
  return found == characters.end() ? nullptr : &found.value();
}

}  // namespace velmora
