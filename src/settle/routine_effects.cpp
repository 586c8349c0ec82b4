#include "settle/routine_effects.h"

#include "core/character_record.h"
#include "core/world_tables.h"
#include "settle/effect_support.h"

namespace velmora {

void register_routine_effects(Registry& registry) {
  // Every worn slot is emptied; the garments stay in the wardrobe. Like dressing it runs
  // whatever the minutes, but never on the dead.
  registry.add_settle_behavior_effect(
      "take_off_clothes", [](Cache& world, int character_id, int, CharacterStatusChange&, long long) {
        Character* actor = settle::living_character(world, character_id);
        if (!actor) return;
        for (auto it = actor->put_on.begin(); it != actor->put_on.end(); ++it) it.value().clear();
      });
}

}  // namespace velmora
