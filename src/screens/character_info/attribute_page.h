#pragma once
// The first page of the information panel: header with the bars, rooms, age and birthday,
// and the body.
#include <string>

#include "core/world_fwd.h"
#include "screens/character_info/info_page.h"

namespace velmora {

// The character's rooms as place texts, "暂无" where it has none.
std::string dormitory_text(const Cache& cache, const Character& character);
std::string classroom_text(const Cache& cache, const Character& character);
std::string officeroom_text(const Cache& cache, const Character& character);

class SeeCharacterMainAttrPanel : public CharacterInfoPage {
 public:
  using CharacterInfoPage::CharacterInfoPage;
  void draw() override;
};

}  // namespace velmora
