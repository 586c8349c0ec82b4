#pragma once
// Name buttons for paged lists of characters: "[007] 名字" numbered, "[名字]" without a number.
#include "core/display.h"
#include "core/world_fwd.h"
#include "ui/page_panel.h"

namespace velmora {

// Opens the information viewer of the character, switching over everybody.
class SeeCharacterInfoByNameDraw : public PageHandleDrawType {
 public:
  SeeCharacterInfoByNameDraw(Cache& world, int character_id, int width, bool is_button, bool num_button,
                             int button_id);
  Cache& world;
  int character_id = 0;
  void draw() override;

 protected:
  // What choosing the button does.
  virtual void choose();
  // The look of the entry when it is not a button.
  virtual StyleList plain_style() const { return "standard"; }
};

// In the scene the name makes its character the player's interaction target.
class SeeCharacterInfoByNameDrawInScene : public SeeCharacterInfoByNameDraw {
 public:
  using SeeCharacterInfoByNameDraw::SeeCharacterInfoByNameDraw;

 protected:
  void choose() override;
  StyleList plain_style() const override { return "onbutton"; }
};

}  // namespace velmora
