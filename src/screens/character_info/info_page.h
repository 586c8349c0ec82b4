#pragma once
// What every page of the character information panel offers its viewer: it draws itself and
// then lists the answers (numbered entries, page buttons) it is waiting for.
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "ui/drawable.h"

namespace velmora {

class CharacterInfoPage : public Drawable {
 public:
  CharacterInfoPage(Cache& world, int character_id, int width)
      : character_id(character_id), world_(world), width_(width) {}
  int character_id = 0;
  // Filled by draw(): the answers of this page's own buttons.
  std::vector<std::string> return_list;
  int width() const override { return width_; }

 protected:
  Cache& world_;  // the world the page shows a character of
  int width_ = 0;
};

// A number rounded to two decimals as the body line shows it: "170.5", "60.0", "18.25".
std::string two_decimal_text(double value);

}  // namespace velmora
