#pragma once
// One call that populates a new world: the player's blank record, `random_npc_max`
// generated characters, everybody given clothes, a room and a place to stand, plus the
// kitchens, the cafeteria and the clothing shop. The creation screens call it (or its
// steps) and may answer the player's questions in between.
#include <functional>

#include "character/character_generation.h"
#include "core/cache.h"

namespace velmora {

struct NewWorldOptions {
  PopulationSettings population;
  // Reports (characters generated, characters to generate); may be empty.
  GenerationProgress progress;
  // Runs after the population is generated and before anybody is housed: the creation
  // screens fill in the player's record here. Empty: the player's record goes through the
  // attribute initialisation as it stands.
  std::function<void(Cache&)> player_setup;
};

// Expects the map loaded into `cache` and the clock set; draws only from the seeded engine,
// so a seeded call gives the same world every time. Replaces any earlier population.
void create_new_world(Cache& cache, const NewWorldOptions& options);

}  // namespace velmora
