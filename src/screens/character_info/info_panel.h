#pragma once
// The paged information panel of one character: eight pages under their buttons.
#include <memory>
#include <string>
#include <vector>

#include "screens/character_info/info_page.h"
#include "ui/drawable.h"

namespace velmora {

// The page names in their order ("属性", "状态", ... "社交"), translated.
std::vector<std::string> character_info_page_names();

class SeeCharacterInfoPanel : public Drawable {
 public:
  SeeCharacterInfoPanel(Cache& world, int character_id, int width);
  int character_id = 0;
  // The current page's answers followed by the page names.
  std::vector<std::string> return_list;

  // Makes the named page current; an unknown name leaves the page as it is.
  void change_panel(const std::string& page_name);
  const std::string& now_panel() const { return now_panel_; }
  int width() const override { return width_; }
  // The current page, a line feed, a line of "=" and the page buttons.
  void draw() override;

 private:
  int width_ = 0;
  std::vector<std::string> names_;
  std::vector<std::unique_ptr<CharacterInfoPage>> pages_;
  std::string now_panel_;
};

}  // namespace velmora
