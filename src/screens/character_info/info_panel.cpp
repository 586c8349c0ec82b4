/*
 * Holds the eight pages of one character and draws the current one above the page buttons. names_
 * and pages_ run in parallel: the position of now_panel_ among the names picks the page. The
 * constructor builds all pages and the panel owns them, so what a page keeps between draws
 * survives a visit to another page. After draw(), return_list holds the answers the caller should
 * wait for.
 */
#include "screens/character_info/info_panel.h"

#include <algorithm>

#include "character/clothing_panel.h"
#include "core/catalogue.h"
#include "core/display.h"
#include "core/world_tables.h"
#include "screens/character_info/attribute_page.h"
#include "screens/character_info/item_bag_page.h"
#include "screens/character_info/language_page.h"
#include "screens/character_info/nature_page.h"
#include "screens/character_info/skill_page.h"
#include "screens/character_info/social_page.h"
#include "screens/character_info/status_page.h"
#include "ui/button_panel.h"
#include "ui/line_draw.h"

namespace velmora {

namespace {

constexpr int kStatusColumns = 5;
constexpr int kButtonColumns = 4;

// The clothing page: the worn garment of every slot; the player's own slots open the
// changing room.
class ClothingPage : public CharacterInfoPage {
 public:
  using CharacterInfoPage::CharacterInfoPage;
  void draw() override {
    // The inner panel lives for this one draw, so its answers are copied out before it is
    // destroyed.
    SeeCharacterPutOnClothingListPanel panel(world_, character_id, width_);
    panel.draw();
    return_list = panel.return_list;
  }
};

}  // namespace

// The order must match the pages_ entries made in the constructor below; a new page needs the same
// position in both.
std::vector<std::string> character_info_page_names() {
  return {_("属性"), _("状态"), _("服装"), _("道具"), _("技能"), _("语言"), _("性格"), _("社交")};
}

SeeCharacterInfoPanel::SeeCharacterInfoPanel(Cache& world, int character_id, int width)
    : character_id(character_id), width_(width), names_(character_info_page_names()) {
  pages_.push_back(std::make_unique<SeeCharacterMainAttrPanel>(world, character_id, width));
  pages_.push_back(std::make_unique<SeeCharacterStatusPanel>(world, character_id, width, kStatusColumns, true));
  pages_.push_back(std::make_unique<ClothingPage>(world, character_id, width));
  pages_.push_back(std::make_unique<SeeCharacterItemBagPanel>(world, character_id, width));
  pages_.push_back(std::make_unique<SeeCharacterKnowledgePanel>(world, character_id, width));
  pages_.push_back(std::make_unique<SeeCharacterLanguagePanel>(world, character_id, width));
  pages_.push_back(std::make_unique<SeeCharacterNaturePanel>(world, character_id, width));
  pages_.push_back(std::make_unique<SeeCharacterSocialContactPanel>(world, character_id, width));
  now_panel_ = names_.front();
}

void SeeCharacterInfoPanel::change_panel(const std::string& page_name) {
  // Ignoring unknown names keeps now_panel_ among names_, which draw() relies on when it indexes
  // pages_ unchecked.
  if (std::find(names_.begin(), names_.end(), page_name) != names_.end()) now_panel_ = page_name;
}

void SeeCharacterInfoPanel::draw() {
  // With "服装" current the position is 2, which is the ClothingPage.
  const auto at = std::find(names_.begin(), names_.end(), now_panel_) - names_.begin();
  CharacterInfoPage& page = *pages_[static_cast<std::size_t>(at)];
  page.draw();
  era_print("\n");
  LineDraw("=", width_).draw();

  std::vector<std::string> texts;
  for (const auto& name : names_) texts.push_back("[" + name + "]");
  CenterDrawButtonListPanel buttons;
  // Labels carry brackets while the answers are the bare names, so the current page is passed in
  // its bracketed form too. The callback holds this, so the panel must outlive the buttons.
  buttons.set(texts, names_, width_, kButtonColumns, "[" + now_panel_ + "]",
              [this](const std::string& name) { change_panel(name); });
  buttons.draw();

  // Read only after page.draw(), which fills it. The assignment also drops the answers of the
  // previous draw.
  return_list = page.return_list;
  return_list.insert(return_list.end(), names_.begin(), names_.end());
}

}  // namespace velmora
