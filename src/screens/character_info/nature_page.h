#pragma once
// The personality page: each nature tag as the word for its leaning, then its natures.
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "screens/character_info/info_page.h"

namespace velmora {

// The tag's `good` word when the character's natures of the tag add up to at least half of
// their possible total, else its `bad` word.
std::string nature_tag_text(const Character& character, int tag_id);
// The natures of the tag, each its `good` word from 50 on, else its `bad` word.
std::vector<std::string> nature_texts(const Character& character, int tag_id);

class SeeCharacterNaturePanel : public CharacterInfoPage {
 public:
  using CharacterInfoPage::CharacterInfoPage;
  void draw() override;
};

}  // namespace velmora
