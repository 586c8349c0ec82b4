// The item shop and the clothing shop.
#include <algorithm>
#include <functional>
#include <optional>

#include "character/clothing.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/registry.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "screens/shop/shop_common.h"
#include "screens/shop/shop_screens.h"
#include "ui/button_panel.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "world/map_path.h"

namespace velmora {

namespace {

constexpr int kGoodsPerPage = 10;
constexpr int kGoodsColumns = 5;
// The sex tabs of the clothing shop: the value of `ClothingTem` `sex` each one lists.
constexpr int kSexTabs = 3;

// The tab number is also the sex value draw_pass compares with, so the order of the names must
// follow those values. With three tabs only 2 reaches the default.
std::string sex_tab_name(int tab) {
  switch (tab) {
    case 0: return _("男");
    case 1: return _("女");
    default: return _("通用");
  }
}

// A tab bar whose current tab is its bare name in the hover look and the others "[name]"
// buttons answered by the name; `choose` gets the position of the tab chosen.
void draw_tab_bar(const std::vector<std::string>& names, int current, int width, std::vector<std::string>& answers,
                  const std::function<void(int)>& choose) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < names.size(); ++i) {
    texts.push_back(static_cast<int>(i) == current ? names[i] : "[" + names[i] + "]");
    if (static_cast<int>(i) != current) answers.push_back(names[i]);
  }
  // The test keeps names[current] in range: current is -1 when slot_ matches no clothing type, and
  // then every tab is a button.
  const std::string shown = current >= 0 && current < static_cast<int>(names.size()) ? names[current] : "";
  CenterDrawButtonListPanel tabs;
  // names and choose are captured by value because the button is answered after this function has
  // returned. The column count is kept at one or more even for an empty list.
  tabs.set(texts, names, width, std::max<int>(1, static_cast<int>(names.size())), shown,
           [names, choose](const std::string& name) {
             for (std::size_t i = 0; i < names.size(); ++i)
               if (names[i] == name) choose(static_cast<int>(i));
           });
  tabs.draw();
}

}  // namespace

// --- The item shop ---

ItemShopPanel::ItemShopPanel(Cache& cache, int width) : cache_(cache), width_(width) {}

void ItemShopPanel::draw() {
  while (now_panel_id(cache_) == ITEM_SHOP) draw_pass();
}

// Each item is sold to the player once: what is already owned is left out of the list, so a
// purchase is gone from it on the next pass.
void ItemShopPanel::draw_pass() {
  era_print("\n");
  TitleLineDraw(shop::player_scene_name(cache_), width_).draw();
  Character& player = character_data(cache_).at(kPlayerCharacterId);
  // ids and names are filled side by side, so the chosen position picks both the id to add and the
  // name to report.
  std::vector<int> ids;
  std::vector<std::string> names;
  for (const auto& [cid, item] : game_data().config_item) {
    if (player.item.count(cid)) continue;
    ids.push_back(cid);
    names.push_back(item.name);
  }
  std::vector<std::string> answers;
  shop::ChoiceList list(names, kGoodsPerPage, kGoodsColumns, width_, now_page_);
  list.draw(answers);
  LineDraw("-", width_).draw();
  shop::draw_back_button(width_, answers);
  const std::string answer = askfor_all(answers);
  clr_cmd();
  now_page_ = list.now_page();
  if (shop::is_back(answer)) {
    now_panel_id(cache_) = IN_SCENE;
    return;
  }
  if (!list.chosen) return;
  player.item.insert(ids[*list.chosen]);
  WaitDraw(fill_text(_("{nickname}购买了{item_name}"),
                     {{"nickname", shown_name(player.nick_name)}, {"item_name", names[*list.chosen]}}),
           width_)
      .draw();
  era_print("\n\n");
}

// --- The clothing shop ---

ClothingShopPanel::ClothingShopPanel(Cache& cache, int width) : cache_(cache), width_(width) {
  const int sex = character_data(cache_).at(kPlayerCharacterId).sex;
  // Sex values 1 and 3 open on tab 1, all others on tab 0; 通用 is reached only by choosing it.
  sex_tab_ = sex == 1 || sex == 3 ? 1 : 0;
}

void ClothingShopPanel::draw() {
  while (now_panel_id(cache_) == CLOTHING_SHOP) draw_pass();
}

void ClothingShopPanel::draw_pass() {
  const GameData& data = game_data();
  era_print("\n");
  TitleLineDraw(_("服装超市"), width_).draw();
  std::vector<std::string> answers;

  std::vector<int> slots;
  std::vector<std::string> slot_names;
  // A position in slots, not a config id: draw_tab_bar works with positions, and the callback
  // below turns one back into an id.
  int current_slot = -1;
  for (const auto& [cid, type] : data.config_clothing_type) {
    if (cid == slot_) current_slot = static_cast<int>(slots.size());
    slots.push_back(cid);
    slot_names.push_back(type.name);
  }
  // slots is captured by reference, which holds because the answer is read before this pass
  // returns.
  draw_tab_bar(slot_names, current_slot, width_, answers, [this, &slots](int position) {
    slot_ = slots[position];
    now_page_ = 0;
  });
  LineDraw("+", width_).draw();
  std::vector<std::string> sex_names;
  for (int tab = 0; tab < kSexTabs; ++tab) sex_names.push_back(sex_tab_name(tab));
  draw_tab_bar(sex_names, sex_tab_, width_, answers, [this](int tab) {
    sex_tab_ = tab;
    now_page_ = 0;
  });
  LineDraw("+", width_).draw();

  std::vector<int> templates;
  std::vector<std::string> names;
  for (const auto& [cid, tem] : data.config_clothing_tem) {
    // Both tests are exact, so a garment listed under tab 2 is not repeated under tabs 0 and 1. A
    // template with no garment in stock is then left out as well.
    if (tem.clothing_type != slot_ || tem.sex != sex_tab_) continue;
    auto stock = clothing_shop(cache_).find(cid);
    if (stock == clothing_shop(cache_).end() || stock->second.empty()) continue;
    templates.push_back(cid);
    names.push_back(tem.name);
  }
  // Built even with no templates, so that chosen can be tested below; in that case it is not drawn
  // and adds no answers.
  shop::ChoiceList list(names, kGoodsPerPage, kGoodsColumns, width_, now_page_);
  if (templates.empty()) {
    CenterDraw(_("空无一物"), width_).draw();
    era_print("\n");
  } else {
    list.draw(answers);
  }
  LineDraw("-", width_).draw();
  shop::draw_back_button(width_, answers);
  const std::string answer = askfor_all(answers);
  clr_cmd();
  if (!templates.empty()) now_page_ = list.now_page();
  if (shop::is_back(answer))
    now_panel_id(cache_) = IN_SCENE;
  else if (list.chosen)
    see_template(templates[*list.chosen]);
}

namespace {

// A garment of the shop's stock list: "[003]" and its display name padded to the widest
// name of the page, then its values text centred in the rest of the line.
class GarmentEntryDraw : public PageHandleDrawType {
 public:
  struct Entry {
    Clothing clothing;
    std::function<void()> action;
    bool sexy_allowed = true;  // the buyer's: what is bought here is what the player will wear
  };
  GarmentEntryDraw(const Entry& entry, int width, bool is_button, bool num_button, int button_id)
      : PageHandleDrawType(width, is_button, num_button, button_id), entry_(entry) {
    caption_ = id_index(button_id) + get_clothing_name(entry.clothing, entry.sexy_allowed);
    // The caption's width plus a gap of two. draw() pads to id_width instead of measuring the
    // caption, so a wider value set in between lines this row up with longer ones.
    id_width = get_text_index(caption_) + 2;
    button_return = std::to_string(button_id);
  }
  void draw() override {
    const int name_width = id_width.value_or(0);
    // The two parts add up to width_: with a width of 80 and an id_width of 20, the name takes 20
    // and the values are centred in the other 60.
    const std::string text = align(caption_, Just::left, false, 1, name_width) +
                             align(get_clothing_value_text(entry_.clothing, entry_.sexy_allowed), Just::center, false, 1, width_ - name_width);
    // Must be the same text as button_return, since the accepted answers come from the list's
    // return values and the answer selects this command.
    pcmd(text, std::to_string(button_id), entry_.action);
  }

 private:
  Entry entry_;
  std::string caption_;
};

}  // namespace

// Shows the description once, then sells garments one at a time until 返回 is answered or the stock
// of this template runs out.
void ClothingShopPanel::see_template(int tem_id) {
  const auto& templates = game_data().config_clothing_tem;
  auto tem = templates.find(tem_id);
  if (tem == templates.end()) return;
  WaitDraw(tem->second.describe, width_).draw();
  era_print("\n");
  int page = 0;
  while (true) {
    // Looked up on each pass because every purchase erases a garment; after the last one this test
    // ends the loop.
    auto stock = clothing_shop(cache_).find(tem_id);
    if (stock == clothing_shop(cache_).end() || stock->second.empty()) {
      WaitDraw(_("空无一物"), width_).draw();
      era_print("\n");
      return;
    }
    era_print("\n");
    TitleLineDraw(tem->second.name, width_).draw();
    // Local to the pass, so an earlier choice is not carried into the next one. The rows' actions
    // write to it during askfor_all, while it is still alive.
    std::optional<std::string> chosen;
    std::vector<GarmentEntryDraw::Entry> entries;
    const bool sexy_allowed = sexy_word_allowed(character_data(cache_).at(kPlayerCharacterId));
    for (const auto& [uid, clothing] : stock->second)
      entries.push_back({clothing, [&chosen, uid = uid] { chosen = uid; }, sexy_allowed});
    ClothingPageHandlePanel<GarmentEntryDraw::Entry> list(
        std::move(entries), draw_type_of<GarmentEntryDraw, GarmentEntryDraw::Entry>(), kGoodsPerPage, 1, width_, true, true);
    // The kept page is put back before update() prepares the rows, and return_list is read only
    // after the list has been drawn.
    list.now_page = page;
    list.update();
    list.update_button();
    list.draw();
    LineDraw("-", width_).draw();
    std::vector<std::string> answers = list.return_list;
    shop::draw_back_button(width_, answers);
    const std::string answer = askfor_all(answers);
    clr_cmd();
    page = list.now_page;
    if (shop::is_back(answer)) return;
    if (!chosen) continue;
    auto garments = clothing_shop(cache_).find(tem_id);
    auto garment = garments.value().find(*chosen);
    if (garment == garments.value().end()) continue;
    // Added before the erase, because garment->second lives in the stock until then.
    add_clothing_to_character(character_data(cache_).at(kPlayerCharacterId), garment->second);
    garments.value().erase(garment);
  }
}

void item_shop_panel(Cache& world) { ItemShopPanel(world, config_normal().text_width).draw(); }

void clothing_shop_panel(Cache& world) { ClothingShopPanel(world, config_normal().text_width).draw(); }

}  // namespace velmora
