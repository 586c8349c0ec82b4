#pragma once
// The relations page: for each kind of relation, the characters the character holds in it.
#include <memory>
#include <vector>

#include "screens/character_info/info_page.h"
#include "ui/page_panel.h"

namespace velmora {

class SeeCharacterSocialContactPanel : public CharacterInfoPage {
 public:
  SeeCharacterSocialContactPanel(Cache& world, int character_id, int width);
  void draw() override;

 private:
  struct TypeList {
    int social_type = 0;
    // Empty when nobody is held in this kind; kept between draws for its current page.
    std::unique_ptr<PageHandlePanel<int>> names;
  };
  std::vector<TypeList> lists_;
};

}  // namespace velmora
