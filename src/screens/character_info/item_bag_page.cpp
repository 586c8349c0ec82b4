/*
 * Shows what a character carries as a paged panel of numbered buttons, each of which prints the
 * item's name and description. The constructor copies the item ids into the panel, which makes an
 * entry for each; draw() prints the panel and passes its answers on. Choosing an item only shows
 * text and leaves the bag as it was.
 */
#include "screens/character_info/item_bag_page.h"

#include <vector>

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/display.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"

namespace velmora {

namespace {

constexpr int kItemsPerPage = 20;
constexpr int kItemColumns = 7;

// An id without a row in the item table is shown as its number, so the entry still has a label.
std::string item_name(int item_id) {
  const auto& items = game_data().config_item;
  auto row = items.find(item_id);
  return row == items.end() ? std::to_string(item_id) : row->second.name;
}

// For an unknown id 12 the text is just "12:", the number with an empty description.
void show_item_info(int item_id) {
  const auto& items = game_data().config_item;
  auto row = items.find(item_id);
  const std::string info = row == items.end() ? std::string() : row->second.info;
  WaitDraw(item_name(item_id) + ":" + info, 0).draw();
  era_print("\n");
}

// "[003] 名字", chosen by its number.
class ItemEntryDraw : public PageHandleDrawType {
 public:
  ItemEntryDraw(int item_id, int width, bool is_button, bool num_button, int button_id)
      : PageHandleDrawType(width, is_button, num_button, button_id), item_id_(item_id) {
    // The bracketed number is the button's and not the item's: item 45 on button 3 reads "[003]"
    // before its name and answers "3". Without numbering the answer is the item id, "45".
    draw_text = (num_button ? id_index(button_id) + " " : std::string()) + item_name(item_id);
    button_return = std::to_string(item_id);
  }
  void draw() override {
    // The callback gets its own copy of the id, so it does not need this entry to exist when the
    // button is chosen.
    const int id = item_id_;
    pcmd(draw_text, num_button ? std::to_string(button_id) : button_return,
         [id] { show_item_info(id); });
  }

 private:
  int item_id_ = 0;
};

}  // namespace

SeeCharacterItemBagPanel::SeeCharacterItemBagPanel(Cache& world, int character_id, int width)
    : CharacterInfoPage(world, character_id, width) {
  const Character& character = character_data(world).at(character_id);
  std::vector<int> ids(character.item.begin(), character.item.end());
  items_ = std::make_unique<PageHandlePanel<int>>(std::move(ids),
                                                  draw_type_of<ItemEntryDraw, int>(), kItemsPerPage,
                                                  kItemColumns, width, true, true, 0, "", "|");
}

void SeeCharacterItemBagPanel::draw() {
  TitleLineDraw(_("人物道具"), width_).draw();
  // An empty bag says so rather than showing nothing under its heading.
  if (character_data(world_).at(character_id).item.empty()) {
    CenterDraw(_("空无一物"), width_).draw();
    era_print("\n");
  }
  // Runs for an empty bag too, so return_list is taken from the panel on every draw.
  items_->update();
  items_->draw();
  return_list = items_->return_list;
}

}  // namespace velmora
