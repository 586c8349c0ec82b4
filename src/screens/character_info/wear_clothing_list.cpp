/*
 * Builds the bracketed texts for the garments a character wears and draws them under one heading.
 * For each clothing type, in table order, the worn id is looked up among the garments the
 * character owns of that type. A slot where either step finds nothing is passed over.
 */
#include "screens/character_info/wear_clothing_list.h"

#include "character/clothing.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "ui/line_draw.h"
#include "ui/text_panel.h"

namespace velmora {

std::string worn_clothing_text(const Clothing& clothing, bool sexy_allowed) {
  // The one garment name of the game, so every list says it the same way in every language.
  return "[" + get_clothing_name(clothing, sexy_allowed) + "]";
}

std::vector<std::string> CharacterWearClothingList::texts() const {
  const Character& character = character_data(world_).at(character_id);
  std::vector<std::string> result;
  for (const auto& [type, row] : game_data().config_clothing_type) {
    auto worn = character.put_on.find(type);
    // A slot may exist and still hold an empty id, which counts as nothing worn.
    if (worn == character.put_on.end() || worn->second.empty()) continue;
    auto owned = character.clothing.find(type);
    if (owned == character.clothing.end()) continue;
    auto garment = owned->second.find(worn->second);
    // A worn id that matches no owned garment is skipped, since the name is made from the
    // garment's own record.
    if (garment == owned->second.end()) continue;
    result.push_back(worn_clothing_text(garment->second, sexy_word_allowed(character)));
  }
  // Keeps the result from ever being empty, so draw() has at least one line to show.
  if (result.empty()) result.push_back(_("什么也没穿"));
  return result;
}

void CharacterWearClothingList::draw() {
  return_list.clear();
  LittleTitleLineDraw(_("衣着"), width_, ":").draw();
  LeftDrawTextListPanel panel;
  panel.set(texts(), width_, column);
  panel.draw();
}

}  // namespace velmora
