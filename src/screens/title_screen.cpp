#include "screens/title_screen.h"

#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "screens/save_list/save_list_screen.h"
#include "ui/button_panel.h"
#include "ui/drawable.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "ui/text_panel.h"

namespace velmora {

void title_panel(Cache& world) {
  const NormalConfig& config = config_normal();
  const int width = config.text_width;
  ClearScreenPanel().draw();

  TitleAndRightInfoListPanel head;
  // The settings hold the title block in the game's source language; like every other text it
  // is shown through the catalogue, and a title a player wrote in by hand passes unchanged.
  head.set(_(config.game_name), {_(config.author), _(config.verson_time), config.verson}, width);
  head.draw();
  era_print("\n");
  CenterDraw(_("人类是可以被驯化的"), width).draw();
  era_print("\n");
  CenterDraw(_("(注意这是一个临时的预览版本)"), width).draw();
  era_print("\n\n");
  LineDraw("=", width).draw();

  OneMessageAndSingleColumnButton menu;
  menu.set({_("开始游戏"), _("读取存档"), _("游戏设置")}, "", 0);
  menu.draw();
  std::string answer = askfor_all(menu.returns());
  clr_cmd();

  if (answer == "0")
    now_panel_id(world) = CREATOR_CHARACTER;
  else if (answer == "1")
    save_list_panel(world, false);
  else if (answer == "2")
    now_panel_id(world) = GAME_SETTING;
}

}  // namespace velmora
