#pragma once
// Pieces the shop and bag screens share: the row of food category tabs, the numbered paged
// list whose entries remember which one was chosen, and the back button.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/food.h"
#include "ui/entry_draw.h"
#include "ui/page_panel.h"

namespace velmora {
struct Cache;
}

namespace velmora::shop {

// The six category tabs, the current one shown plain; choosing another calls `on_change`.
// Adds the answers of the other tabs to `answers`.
void draw_food_category_tabs(FoodCategory current, int width, std::vector<std::string>& answers,
                             const std::function<void(FoodCategory)>& on_change);

// "[返回]" across the width, answered by "返回" (which it adds to `answers`).
void draw_back_button(int width, std::vector<std::string>& answers);

// The translated name of the scene the player stands in: every shop's title line.
std::string player_scene_name(const Cache& cache);
bool is_back(const std::string& answer);

// A paged list of numbered, left-aligned captions, `limit` to a page in `column` columns.
// After an answer, `chosen` holds the index of the entry chosen, if any.
class ChoiceList {
 public:
  ChoiceList(const std::vector<std::string>& captions, int limit, int column, int width, int now_page = 0);
  ChoiceList(const ChoiceList&) = delete;
  ChoiceList& operator=(const ChoiceList&) = delete;
  // Draws the page and adds its answers (entries and page buttons) to `answers`.
  void draw(std::vector<std::string>& answers);
  int now_page() const { return panel_->now_page; }
  std::optional<std::size_t> chosen;

 private:
  std::unique_ptr<PageHandlePanel<PageEntry>> panel_;
};

}  // namespace velmora::shop
