/*
 * Makes a character's name an entry of a paged list. The constructor prepares label and answer,
 * draw() prints the entry as a button or as plain text, and a chosen button calls the virtual
 * choose(). The base version opens the viewer over everybody, while the in-scene version sets the
 * player's target instead.
 */
#include "screens/character_info/name_button.h"

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/character_target.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/name_readings.h"
#include "screens/character_info/info_viewer.h"
#include "ui/text_draw.h"

namespace velmora {

SeeCharacterInfoByNameDraw::SeeCharacterInfoByNameDraw(Cache& world, int character_id, int width, bool is_button,
                                                       bool num_button, int button_id)
    : PageHandleDrawType(width, is_button, num_button, button_id), world(world), character_id(character_id) {
  // An id without a record is labelled with its number.
  auto found = character_data(world).find(character_id);
  const std::string name = found == character_data(world).end() ? std::to_string(character_id)
                                                               : shown_name(found->second.name);
  draw_text = num_button ? id_index(button_id) + " " + name : "[" + name + "]";
  button_return = std::to_string(character_id);
}

void SeeCharacterInfoByNameDraw::draw() {
  if (!is_button) {
    NormalDraw(draw_text, width_, plain_style()).draw();
    return;
  }
  const std::string answer = num_button ? std::to_string(button_id) : button_return;
  // Holding this lets the call reach the overridden choose(), so the entry must still exist when
  // the button is chosen.
  pcmd(draw_text, answer, [this] { choose(); });
}

void SeeCharacterInfoByNameDraw::choose() {
  // The item is gone once the viewer takes over the screen, so only the id is carried.
  const int id = character_id;
  // The viewer gets the configured text width, since width_ covers just this entry's cell.
  SeeCharacterInfoOnSocialPanel(world, id, config_normal().text_width).draw();
}

void SeeCharacterInfoByNameDrawInScene::choose() {
  set_target_character(world, kPlayerCharacterId, character_id);
  clr_cmd();
}

}  // namespace velmora
