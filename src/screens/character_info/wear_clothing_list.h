#pragma once
// The clothes a character has on, one bracketed text per worn garment.
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "screens/character_info/info_page.h"

namespace velmora {

// "[" evaluation + describing word + template name "]".
std::string worn_clothing_text(const Clothing& clothing, bool sexy_allowed = true);

class CharacterWearClothingList : public CharacterInfoPage {
 public:
  CharacterWearClothingList(Cache& world, int character_id, int width, int column)
      : CharacterInfoPage(world, character_id, width), column(column) {}
  int column = 1;
  // The texts in slot order; "什么也没穿" alone when nothing is worn.
  std::vector<std::string> texts() const;
  void draw() override;
};

}  // namespace velmora
