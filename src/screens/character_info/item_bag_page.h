#pragma once
// The items page: the character's items as numbered buttons that tell what each item is.
#include <memory>

#include "screens/character_info/info_page.h"
#include "ui/page_panel.h"

namespace velmora {

class SeeCharacterItemBagPanel : public CharacterInfoPage {
 public:
  SeeCharacterItemBagPanel(Cache& world, int character_id, int width);
  void draw() override;

 private:
  std::unique_ptr<PageHandlePanel<int>> items_;
};

}  // namespace velmora
