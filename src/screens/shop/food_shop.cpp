// The cafeteria and the player's food bag.
#include <optional>
#include <string>

#include "behavior/behavior_engine.h"
#include "behavior/time_advance.h"
#include "character/food.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "screens/shop/food_text.h"
#include "screens/shop/shop_common.h"
#include "screens/shop/shop_screens.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "world/map_path.h"

namespace velmora {

namespace {

constexpr int kFoodsPerPage = 10;
constexpr int kKindColumns = 5;
// Serves both as the meal's duration and as the minutes eat() advances, so the meal ends exactly
// when the advance does.
constexpr int kEatMinutes = 1;

}  // namespace

// --- The cafeteria ---

FoodShopPanel::FoodShopPanel(Cache& cache, int width) : cache_(cache), width_(width) {}

void FoodShopPanel::draw() {
  while (now_panel_id(cache_) == FOOD_SHOP) draw_pass();
}

// One pass takes one answer: a tab changes the category through its callback, a kind opens
// see_kind, and 返回 ends the loop in draw().
void FoodShopPanel::draw_pass() {
  era_print("\n");
  TitleLineDraw(shop::player_scene_name(cache_), width_).draw();
  std::vector<std::string> answers;
  shop::draw_food_category_tabs(category_, width_, answers, [this](FoodCategory category) {
    category_ = category;
    now_page_ = 0;
  });
  LineDraw("+", width_).draw();
  const auto kinds = get_restaurant_food_type_list_buy_food_type(cache_, food_category_name(category_));
  const Character& player = character_data(cache_).at(kPlayerCharacterId);
  // keys and names grow together, a refused kind being skipped in both, so the chosen position
  // fits either.
  std::vector<TextOrNumber> keys;
  std::vector<std::string> names;
  // Relies on the listing naming only kinds with at least one item, since the first item is read
  // without a test.
  for (const auto& [key, name] : kinds) {
    // Only what the counter would sell the player is on offer (a pupil gets nothing that
    // makes it drunk); the kind is judged by its first item, as the listing is.
    const auto& items = restaurant_data(cache_).at(key);
    if (!cafeteria_serves(player, items.begin()->second)) continue;
    keys.push_back(key);
    names.push_back(name);
  }
  shop::ChoiceList list(names, kFoodsPerPage, kKindColumns, width_, now_page_);
  list.draw(answers);
  shop::draw_back_button(width_, answers);
  const std::string answer = askfor_all(answers);
  clr_cmd();
  now_page_ = list.now_page();
  if (shop::is_back(answer)) {
    now_panel_id(cache_) = IN_SCENE;
  } else if (list.chosen) {
    see_kind(keys[*list.chosen], names[*list.chosen]);
  }
}

// Each item reads as the portion the counter would serve of it; choosing one buys that
// portion into the bag and says what was bought.
void FoodShopPanel::see_kind(const TextOrNumber& kind, const std::string& name) {
  // Kept outside the loop because the list is rebuilt on each pass; opening a kind starts at its
  // first page.
  int page = 0;
  while (true) {
    era_print("\n");
    TitleLineDraw(name, width_).draw();
    const Character& player = character_data(cache_).at(kPlayerCharacterId);
    std::vector<std::string> uids;
    std::vector<std::string> lines;
    // The stock is looked up again on each pass. A kind that is no longer there gives an empty
    // list with only the back button.
    if (auto stock = restaurant_data(cache_).find(kind); stock != restaurant_data(cache_).end()) {
      for (const auto& [uid, food] : stock->second) {
        // Each item is tested here as well, because the kind was let through on its first item
        // alone.
        if (!cafeteria_serves(player, food)) continue;
        uids.push_back(uid);
        // The line describes the portion, while the uid kept beside it is that of the stocked item
        // the portion is taken from.
        lines.push_back(food_line(cache_, cafeteria_portion_of(food), true));
      }
    }
    std::vector<std::string> answers;
    shop::ChoiceList list(lines, kFoodsPerPage, 1, width_, page);
    list.draw(answers);
    shop::draw_back_button(width_, answers);
    const std::string answer = askfor_all(answers);
    clr_cmd();
    page = list.now_page();
    if (shop::is_back(answer)) return;
    // An answer that is neither 返回 nor an item, such as a page turn, only redraws the list.
    if (!list.chosen) continue;
    // Gives the key of the new portion in the player's bag, which the message below reads back, or
    // nothing when no portion was served.
    const std::optional<std::string> bought =
        serve_cafeteria_portion(cache_, kPlayerCharacterId, kind, uids[*list.chosen]);
    if (!bought) continue;
    const Food& food = character_data(cache_).at(kPlayerCharacterId).food_bag.at(*bought);
    era_print("\n");
    NormalDraw(fill_text(_("买下了{food_name}（{weight}克），放进了食物背包。"),
                         {{"food_name", get_food_name(cache_, food)}, {"weight", two_decimals(food.weight)}}),
               width_)
        .draw();
    era_print("\n");
  }
}

// --- The food bag ---

FoodBagPanel::FoodBagPanel(Cache& cache, int width, AdvanceMinutes advance)
    : cache_(cache), width_(width), advance_(std::move(advance)) {}

void FoodBagPanel::draw() {
  while (now_panel_id(cache_) == FOOD_BAG) draw_pass();
}

void FoodBagPanel::draw_pass() {
  era_print("\n");
  TitleLineDraw(_("食物背包"), width_).draw();
  std::vector<std::string> answers;
  shop::draw_food_category_tabs(category_, width_, answers, [this](FoodCategory category) {
    category_ = category;
    columns_ = kKindColumns;
    now_page_ = 0;
  });
  LineDraw("+", width_).draw();
  // Only the names are kept; see_name groups the bag again and finds the uids for itself.
  std::vector<std::string> names;
  for (const auto& [name, uids] :
       get_character_food_bag_type_list_buy_food_type(cache_, kPlayerCharacterId, food_category_name(category_)))
    names.push_back(name);
  shop::ChoiceList list(names, kFoodsPerPage, columns_, width_, now_page_);
  list.draw(answers);
  shop::draw_back_button(width_, answers);
  const std::string answer = askfor_all(answers);
  clr_cmd();
  now_page_ = list.now_page();
  if (shop::is_back(answer))
    now_panel_id(cache_) = IN_SCENE;
  else if (list.chosen)
    see_name(names[*list.chosen]);
}

void FoodBagPanel::see_name(const std::string& name) {
  int page = 0;
  // Unlike see_kind, this loop also tests the panel: eat() moves to IN_SCENE on both of its paths,
  // so choosing an item closes this list and the bag together.
  while (now_panel_id(cache_) == FOOD_BAG) {
    era_print("\n");
    TitleLineDraw(name, width_).draw();
    std::vector<std::string> uids;
    std::vector<std::string> lines;
    // Held for the whole pass because found points into it. The bag is grouped afresh each time,
    // and a name with nothing left shows just the back button.
    const auto by_name =
        get_character_food_bag_type_list_buy_food_type(cache_, kPlayerCharacterId, food_category_name(category_));
    if (auto found = by_name.find(name); found != by_name.end()) {
      const Character& player = character_data(cache_).at(kPlayerCharacterId);
      for (const std::string& uid : found->second) {
        uids.push_back(uid);
        lines.push_back(food_line(cache_, player.food_bag.at(uid), false));
      }
    }
    std::vector<std::string> answers;
    shop::ChoiceList list(lines, kFoodsPerPage, 1, width_, page);
    list.draw(answers);
    shop::draw_back_button(width_, answers);
    const std::string answer = askfor_all(answers);
    clr_cmd();
    page = list.now_page();
    if (shop::is_back(answer)) return;
    if (list.chosen) eat(uids[*list.chosen]);
  }
}

void FoodBagPanel::eat(const std::string& uid) {
  // The world first catches up with the present, so the meal starts now and not in the past.
  advance_(0);
  // Looked up only after advance_(0), which lets the world run and may have removed the item or
  // killed the player; in either case nothing is eaten.
  Character& player = character_data(cache_).at(kPlayerCharacterId);
  auto food = player.food_bag.find(uid);
  if (food == player.food_bag.end() || player.state == STATUS_DEAD) {
    now_panel_id(cache_) = IN_SCENE;
    return;
  }
  // The whole behaviour has to be filled in before the advance below, which is what plays it. With
  // a start of now and a duration of one minute, advancing one minute carries it to its end.
  player.behavior.start_time = game_time(cache_);
  player.behavior.behavior_id = behavior::EAT;
  player.behavior.duration = kEatMinutes;
  player.behavior.eat_food = food->second;
  // The meal's texts name the food in hand, not the one eaten before (none at the first meal).
  player.behavior.food_name = get_food_name(cache_, food->second);
  player.behavior.food_quality = food->second.quality;
  player.state = STATUS_EAT;
  advance_(kEatMinutes);
  now_panel_id(cache_) = IN_SCENE;
}

void food_shop_panel(Cache& world) { FoodShopPanel(world, config_normal().text_width).draw(); }

void food_bag_panel(Cache& world, const WorldAdvance& advance) {
  // Binds the world so the panel only has to pass minutes. The references hold because panel and
  // closure both end with this statement.
  FoodBagPanel(world, config_normal().text_width, [&world, &advance](int minutes) { advance(world, minutes); }).draw();
}

}  // namespace velmora
