#pragma once
// Populating a new world and setting it up around the player. The creation screen generates
// the population once, asks the player's questions, and runs `game_start` after every
// attempt; `create_new_world` does the population and the housing in one call for tests and
// benchmarks.
#include <functional>
#include <string>

#include "character/character_generation.h"
#include "core/world_fwd.h"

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

// Empties whatever an earlier world left (people in scenes, names, classrooms, the similar-
// character index), puts a blank player record under id 0 and generates the population.
void populate_new_world(Cache& cache, const PopulationSettings& population,
                        const GenerationProgress& progress = {});

// Expects the map loaded into `cache` and the clock set; draws only from the seeded engine,
// so a seeded call gives the same world every time. Replaces any earlier population.
void create_new_world(Cache& cache, const NewWorldOptions& options);

// Called with (steps done, steps in all) as the set-up goes along; may be empty.
using GameStartProgress = std::function<void(int done, int total)>;

// Sets the world up around a generated population and the player's finished record: rooms
// and places, the school's courses, interests, knowledge, teachers and timetables, the
// kitchens and the shops, the player standing in its room, and where on the globe the
// school lies. The order matters: the timetable needs the classrooms the pupils were given,
// and knowledge is grown from the interests.
void game_start(Cache& cache, const GameStartProgress& progress = {});

// Copies the character table once the town is complete, so that each character's maps lie
// side by side in the order the records are stored, as a loaded save has them. Generation
// fills the records in many rounds (bodies, clothes, rooms, interests, knowledge), which
// leaves one character's maps spread over the heap among everybody else's, and a large
// town's step then waits on memory for every map it reads. Changes nothing in the world.
void lay_out_characters_afresh(Cache& cache);

}  // namespace velmora
