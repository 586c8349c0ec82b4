/*
 * Gives the shop screens their shared drawing and answer handling. The tab and back helpers draw
 * buttons and append what they accept to the caller's answers; ChoiceList does the same for a
 * paged list. The caller then reads one answer: a tab reports through its callback, an entry sets
 * chosen, and is_back() recognises the return button.
 */
#include "screens/shop/shop_common.h"

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/display.h"
#include "core/place_records.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "ui/button.h"
#include "ui/button_panel.h"
#include "world/map_path.h"

namespace velmora::shop {

namespace {

constexpr FoodCategory kCategories[] = {FoodCategory::dish,  FoodCategory::snack,      FoodCategory::drink,
                                        FoodCategory::fruit, FoodCategory::ingredient, FoodCategory::seasoning};

}  // namespace

void draw_food_category_tabs(FoodCategory current, int width, std::vector<std::string>& answers,
                             const std::function<void(FoodCategory)>& on_change) {
  std::vector<std::string> texts;
  std::vector<std::string> names;
  for (FoodCategory category : kCategories) {
    names.push_back(food_category_name(category));
    texts.push_back("[" + names.back() + "]");
    if (category != current) answers.push_back(names.back());
  }
  CenterDrawButtonListPanel tabs;
  // The shown text needs its brackets here, as it has to equal its entry in texts. on_change is
  // copied since the answer comes after this function has returned.
  tabs.set(texts, names, width, static_cast<int>(texts.size()), "[" + food_category_name(current) + "]",
           [on_change](const std::string& name) {
             if (auto category = food_category_for_name(name)) on_change(*category);
           });
  tabs.draw();
}

void draw_back_button(int width, std::vector<std::string>& answers) {
  CenterButton(_("[返回]"), _("返回"), width).draw();
  era_print("\n");
  answers.push_back(_("返回"));
}

bool is_back(const std::string& answer) { return answer == _("返回"); }

// The entries write to chosen through a captured this, so the object has to stay where it was
// built until the answer is read.
ChoiceList::ChoiceList(const std::vector<std::string>& captions, int limit, int column, int width, int now_page) {
  std::vector<PageEntry> entries;
  entries.reserve(captions.size());
  for (std::size_t i = 0; i < captions.size(); ++i)
    entries.push_back({captions[i], std::to_string(i), [this, i] { chosen = i; }});
  // Fewer columns where a caption and its number would not fit their cell: a cut name
  // ("Tomato and Egg N~") can hide what tells two dishes apart.
  int longest = 0;
  // The number shares the cell with the caption, so the two are measured together; the widest
  // entry decides the columns for the whole list.
  for (const std::string& caption : captions) longest = std::max(longest, get_text_index(id_index(0) + caption));
  column = columns_that_fit(longest, width, column);
  panel_ = std::make_unique<PageHandlePanel<PageEntry>>(std::move(entries), draw_type_of<LeftEntryDraw, PageEntry>(),
                                                         limit, column, width, true, true, 0);
  panel_->now_page = now_page;
}

void ChoiceList::draw(std::vector<std::string>& answers) {
  // Clears a choice left by an earlier draw, so a page turn leaves chosen empty.
  chosen.reset();
  panel_->update();
  panel_->draw();
  answers.insert(answers.end(), panel_->return_list.begin(), panel_->return_list.end());
}

std::string player_scene_name(const Cache& cache) {
  // A position with no scene on record gives an empty title.
  auto scene = scene_data(cache).find(get_map_system_path_str(character_data(cache).at(kPlayerCharacterId).position));
  return scene == scene_data(cache).end() ? std::string() : _(scene->second.scene_name);
}

}  // namespace velmora::shop
