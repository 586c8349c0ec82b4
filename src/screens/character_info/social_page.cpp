/*
 * Shows a character's relations as one paged name list per relation type. The constructor builds
 * the lists once from the record, and each draw reuses them, so a page the player has turned to
 * survives a redraw. During a draw the lists are numbered one after another, and their answers are
 * gathered into the page's own list.
 */
#include "screens/character_info/social_page.h"

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/display.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "screens/character_info/name_button.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"

namespace velmora {

namespace {
// Type 0 is the relation with nobody in particular; it has no list of its own.
constexpr int kNoSocialType = 0;
constexpr int kPeoplePerPage = 10;
constexpr int kSocialColumns = 5;
}  // namespace

SeeCharacterSocialContactPanel::SeeCharacterSocialContactPanel(Cache& world, int character_id, int width)
    : CharacterInfoPage(world, character_id, width) {
  const Character& character = character_data(world).at(character_id);
  for (const auto& [type, row] : game_data().config_social_type) {
    if (type == kNoSocialType) continue;
    TypeList list{type, nullptr};
    auto held = character.social_contact.find(type);
    // A type with no entry and a type with an empty set are treated alike: no pager is made, and
    // draw() shows the line for nobody instead.
    if (held != character.social_contact.end() && !held->second.empty()) {
      // The ids are copied when the page is built, so a relation that changes later shows up only
      // in a newly built panel.
      std::vector<int> ids(held->second.begin(), held->second.end());
      list.names = std::make_unique<PageHandlePanel<int>>(
          std::move(ids),
          [&world](const int& id, int entry_width, bool is_button, bool num_button, int button_id) {
            return std::make_unique<SeeCharacterInfoByNameDraw>(world, id, entry_width, is_button, num_button,
                                                                button_id);
          },
          kPeoplePerPage, kSocialColumns, width, true, true, 0);
    }
    lists_.push_back(std::move(list));
  }
}

void SeeCharacterSocialContactPanel::draw() {
  return_list.clear();
  const auto& types = game_data().config_social_type;
  TitleLineDraw(_("人物社交"), width_).draw();
  // Numbers run on from one list to the next, so every name on the page has its own.
  int next_id = 0;
  for (auto& list : lists_) {
    auto row = types.find(list.social_type);
    LittleTitleLineDraw(row == types.end() ? std::to_string(list.social_type) : row->second.name,
                        width_, ":")
        .draw();
    if (list.names) {
      // The start number has to be set before update() and draw(), and end_index is read only
      // after both. If the first list ends with end_index 7, the next one starts at 7.
      list.names->button_start_id = next_id;
      list.names->update();
      list.names->draw();
      next_id = list.names->end_index;
      return_list.insert(return_list.end(), list.names->return_list.begin(),
                         list.names->return_list.end());
    } else {
      CenterDraw(_("空无一人"), width_).draw();
      era_print("\n");
    }
    era_print("\n");
  }
}

}  // namespace velmora
