#include "character/new_world.h"

#include <array>

#include "character/character_placement.h"
#include "character/clothing.h"
#include "character/food.h"
#include "character/similar_character.h"
#include "core/behavior_ids.h"
#include "core/cache.h"
#include "world/character_move.h"
#include "world/school_timetable.h"
#include "world/sky.h"

namespace velmora {

void populate_new_world(Cache& cache, const PopulationSettings& population, const GenerationProgress& progress) {
  // A world generated twice into one state must not keep the first one's people anywhere.
  for (auto it = scene_data(cache).begin(); it != scene_data(cache).end(); ++it) it.value().character_list.clear();
  no_character_scene_set(cache).clear();
  character_data(cache).clear();
  cache.npc_name_data.clear();
  classroom_students_data(cache).clear();
  cache.similar_character_searcher.reset();
  cache.character_vector_data.clear();
  Character player;
  player.cid = kPlayerCharacterId;
  character_data(cache)[kPlayerCharacterId] = player;
  init_character_list(cache, population, progress);
}

void create_new_world(Cache& cache, const NewWorldOptions& options) {
  populate_new_world(cache, options.population, options.progress);
  if (options.player_setup)
    options.player_setup(cache);
  else
    init_attr(cache, kPlayerCharacterId);
  init_no_character_scene(cache);
  init_character_dormitory(cache);
  init_character_position(cache);
  init_character_interest(cache);
  init_recipes(cache);
  init_restaurant_data(cache);
  init_clothing_shop_data(cache);
}

void game_start(Cache& cache, const GameStartProgress& progress) {
  using Step = void (*)(Cache&);
  static constexpr std::array<Step, 14> steps = {
      init_no_character_scene,
      init_character_dormitory,
      init_character_position,
      init_phase_course_hour,
      init_character_interest,
      init_character_knowledge,
      [](Cache& world) { init_class_teacher(world); },
      init_class_time_table,
      [](Cache& world) { init_teacher_table(world); },
      init_recipes,
      init_restaurant_data,
      init_clothing_shop_data,
      // The player is put into the room it was given as if it came from the town's gate,
      // which also records where its first walk starts.
      [](Cache& world) {
        const ScenePath position = character_data(world).at(kPlayerCharacterId).position;
        character_move_scene(world, ScenePath{"0"}, position, kPlayerCharacterId);
      },
      init_school_location,
  };
  constexpr int total = static_cast<int>(steps.size());
  for (int done = 0; done < total; ++done) {
    steps[static_cast<std::size_t>(done)](cache);
    if (progress) progress(done + 1, total);
  }
  lay_out_characters_afresh(cache);  // no step of its own: it is quick, and nothing the player waits for
}

void lay_out_characters_afresh(Cache& cache) {
  // The copy is whole before the old table is freed: copied one by one, each record would
  // take the blocks the one before had just given back, scattered as they were.
  OrderedMap<int, Character> fresh = character_data(cache);
  character_data(cache).swap(fresh);
}

}  // namespace velmora
