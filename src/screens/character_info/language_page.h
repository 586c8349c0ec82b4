#pragma once
// The languages page: every language with the grade of the character's experience, as a
// paged list whose entries tell what the language is.
#include <memory>
#include <string>

#include "screens/character_info/info_page.h"
#include "ui/page_panel.h"

namespace velmora {

// One language entry: "[003]汉语:" as a button, then the grade in its own style.
class LanguageEntryDraw : public PageHandleDrawType {
 public:
  LanguageEntryDraw(const Cache& world, int character_id, int language_id, int width, bool is_button,
                    bool num_button, int button_id);
  int character_id = 0;
  int language_id = 0;
  void draw() override;

 private:
  const Cache& world_;
  std::string caption_;
  std::string grade_;
};

class SeeCharacterLanguagePanel : public CharacterInfoPage {
 public:
  SeeCharacterLanguagePanel(Cache& world, int character_id, int width);
  void draw() override;

 private:
  // Kept between draws so the viewer stays on the page the player turned to.
  std::unique_ptr<PageHandlePanel<int>> languages_;
};

}  // namespace velmora
