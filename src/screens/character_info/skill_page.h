#pragma once
// The skills page: every knowledge with the grade of the character's experience, by type.
#include "screens/character_info/info_page.h"

namespace velmora {

class SeeCharacterKnowledgePanel : public CharacterInfoPage {
 public:
  using CharacterInfoPage::CharacterInfoPage;
  void draw() override;
};

}  // namespace velmora
