#pragma once
// Worlds generated from the shipped tables, names and town, for the character tests.
#include <cstdint>
#include <memory>

#include "core/world_tables.h"
#include "support/scoped_game_data.h"

namespace velmora::test {

// Installs the shipped game tables and name lists for the lifetime of the object.
class ShippedTables {
 public:
  ShippedTables();

 private:
  std::unique_ptr<ScopedGameData> scoped_;
};

// The shipped town loaded into `cache` (caches kept in a temporary folder for the whole run);
// also fills the process-wide place index and navigation tables.
void load_shipped_town(Cache& cache);

// A new world of `population` characters generated with `seed` on the shipped town, the clock
// at the default start. Made once per (seed, population) and kept for the run.
const Cache& shipped_world(std::uint64_t seed, int population = 2800);

}  // namespace velmora::test
