#include "character/new_world.h"

#include "character/character_placement.h"
#include "character/clothing.h"
#include "character/food.h"

namespace velmora {

void create_new_world(Cache& cache, const NewWorldOptions& options) {
  // A world generated twice into one state must not keep the first one's people anywhere.
  for (auto it = cache.scene_data.begin(); it != cache.scene_data.end(); ++it) it.value().character_list.clear();
  cache.no_character_scene_set.clear();
  cache.character_data.clear();
  cache.npc_name_data.clear();
  cache.classroom_students_data.clear();
  Character player;
  player.cid = 0;
  cache.character_data[0] = player;

  init_character_list(cache, options.population, options.progress);
  if (options.player_setup)
    options.player_setup(cache);
  else
    init_attr(cache, 0);
  init_no_character_scene(cache);
  init_character_dormitory(cache);
  init_character_position(cache);
  init_character_interest(cache);
  init_recipes(cache);
  init_restaurant_data(cache);
  init_clothing_shop_data(cache);
}

}  // namespace velmora
