#pragma once
// The status page: every status value of the character, grouped by status type.
#include <string>

#include "screens/character_info/info_page.h"

namespace velmora {

// "名字:值" with the compact number text and without a plus sign: 1234 shows "1K".
std::string status_value_text(double value);

class SeeCharacterStatusPanel : public CharacterInfoPage {
 public:
  SeeCharacterStatusPanel(Cache& world, int character_id, int width, int column, bool center_status = true)
      : CharacterInfoPage(world, character_id, width), column(column), center_status(center_status) {}
  int column = 5;
  bool center_status = true;
  void draw() override;
};

}  // namespace velmora
