/*
 * Lists the states of a character as name and value under type headings, with the hidden type left
 * out. Rows come from the state table and not from the record, so a state the record lacks still
 * shows, with the value 0. The layout settings given to the constructor choose the column count
 * and centred or left-aligned panels.
 */
#include "screens/character_info/status_page.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "screens/character_info/typed_groups.h"
#include "ui/line_draw.h"
#include "ui/text_panel.h"

namespace velmora {

std::string status_value_text(double value) {
  // Rounds to the nearest whole number first, halves away from zero: 2.5 becomes 3 and -2.5
  // becomes -3.
  std::string text = get_value_text(static_cast<long long>(std::llround(value)));
  // Only a leading plus is dropped; a minus sign stays.
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  return text;
}

void SeeCharacterStatusPanel::draw() {
  return_list.clear();
  const GameData& data = game_data();
  const Character& character = character_data(world_).at(character_id);
  TitleLineDraw(_("人物状态"), width_).draw();

  for (const TypedGroup& group : groups_by_type(data.config_character_state, kHiddenStateType)) {
    draw_group_heading(data.config_character_state_type, group.type, width_);
    std::vector<std::string> texts;
    for (int state : group.ids) {
      auto value = character.status.find(state);
      texts.push_back(data.config_character_state.at(state).name + ":" +
                      status_value_text(value == character.status.end() ? 0 : value->second));
    }
    if (center_status) {
      CenterDrawTextListPanel panel;
      panel.set(texts, width_, column);
      panel.draw();
    } else {
      LeftDrawTextListPanel panel;
      panel.set(texts, width_, column);
      panel.draw();
    }
  }
}

}  // namespace velmora
