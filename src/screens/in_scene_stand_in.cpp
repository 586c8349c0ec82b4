/*
 * Prints the time line and the player's place, then offers a menu of two entries and acts on one
 * answer; it makes a single pass and leaves any repeating to its caller.
 */
#include "screens/in_scene_stand_in.h"

#include "core/cache.h"
#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/registry.h"
#include "screens/character_info/info_viewer.h"
#include "screens/game_time_info_panel.h"
#include "ui/button_panel.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "world/place_text.h"

namespace velmora {

void in_scene_stand_in_panel() {
  Cache& world = cache();
  const int width = config_normal().text_width;
  era_print("\n");
  LineDraw("=", width).draw();
  GameTimeInfoPanel(world, width).draw();
  era_print("\n");
  const Character& player = world.character_data.at(0);
  era_print(fill_text(_("{character_name}在{place}"),
                      {{"character_name", player.name}, {"place", get_scene_path_text(world, player.position)}}) +
            "\n");
  LineDraw("-", width).draw();

  OneMessageAndSingleColumnButton menu;
  menu.set({_("查看自身属性"), _("查看课程表")}, "");
  menu.draw();
  // The answers are the entries' positions. "0" opens the information viewer from here, while "1"
  // only makes the timetable the current panel and returns.
  const std::string answer = askfor_all(menu.returns());
  clr_cmd();
  if (answer == "0")
    SeeCharacterInfoInScenePanel(0, width).draw();
  else if (answer == "1")
    world.now_panel_id = VIEW_SCHOOL_TIMETABLE;
}

}  // namespace velmora
