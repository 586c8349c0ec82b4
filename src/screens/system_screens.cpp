/*
 * Binds panel ids to the functions that draw them, wrapping those that need more than the world in
 * lambdas.
 */
#include "screens/system_screens.h"

#include "core/registry.h"
#include "screens/creation/creator_character.h"
#include "screens/game_setting.h"
#include "screens/in_scene/in_scene_panel.h"
#include "screens/school_timetable_screen.h"
#include "screens/title_screen.h"

namespace velmora {

void register_system_screens(Registry& registry, WorldAdvance advance) {
  registry.add_panel(TITLE, title_panel);
  registry.add_panel(CREATOR_CHARACTER, creator_character_panel);
  registry.add_panel(GAME_SETTING, game_setting_flow);
  // The scene screen's lambda keeps a reference to the caller's registry, so that object must
  // outlive the registered panel and stay in place.
  const Registry& registered = registry;
  registry.add_panel(VIEW_SCHOOL_TIMETABLE,
                     [advance = std::move(advance)](Cache& world) { school_timetable_panel(world, advance); });
  registry.add_panel(IN_SCENE, [&registered](Cache& world) { in_scene_panel(registered, world); });
}

}  // namespace velmora
