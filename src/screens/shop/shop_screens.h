#pragma once
// The shops and the food bag. Each shop loops until the player chooses "[返回]" and then
// returns to the in-scene screen. Taking goods costs nothing: prices are shown, but no money
// changes hands.
#include <string>

#include "character/food.h"
#include "core/world_fwd.h"
#include "world/character_move.h"

namespace velmora {

struct Registry;

// The cafeteria: the kinds of the current category, then a kind's stored items; choosing an
// item moves it from the cafeteria into the player's food bag.
class FoodShopPanel {
 public:
  FoodShopPanel(Cache& cache, int width);
  // Runs passes while the food shop is the current panel.
  void draw();
  void draw_pass();
  FoodCategory category() const { return category_; }

 private:
  // The stock list of one kind, until the player goes back.
  void see_kind(const TextOrNumber& kind, const std::string& name);

  Cache& cache_;
  int width_;
  FoodCategory category_ = FoodCategory::dish;
  int now_page_ = 0;
};

// The player's food bag: the names in the current category, then the items of a name;
// choosing an item eats it, which lets the world go on for a minute.
class FoodBagPanel {
 public:
  // `advance` lets the world go on by a number of minutes (0 settles it up to now).
  FoodBagPanel(Cache& cache, int width, AdvanceMinutes advance);
  void draw();
  void draw_pass();

 private:
  void see_name(const std::string& name);
  void eat(const std::string& uid);

  Cache& cache_;
  int width_;
  AdvanceMinutes advance_;
  FoodCategory category_ = FoodCategory::dish;
  // One column until the player switches category, then five.
  int columns_ = 1;
  int now_page_ = 0;
};

// Every item the player does not own yet; choosing one gives it to the player.
class ItemShopPanel {
 public:
  ItemShopPanel(Cache& cache, int width);
  void draw();
  void draw_pass();

 private:
  Cache& cache_;
  int width_;
  int now_page_ = 0;
};

// The clothing shop: templates in stock for a wear slot and a sex, then the garments of a
// template; choosing a garment moves it into the player's wardrobe.
class ClothingShopPanel {
 public:
  ClothingShopPanel(Cache& cache, int width);
  void draw();
  void draw_pass();
  int slot() const { return slot_; }
  int sex_tab() const { return sex_tab_; }

 private:
  void see_template(int tem_id);

  Cache& cache_;
  int width_;
  int slot_ = 0;
  int sex_tab_ = 0;
  int now_page_ = 0;
};

// The screens of panels FOOD_SHOP, FOOD_BAG, ITEM_SHOP and CLOTHING_SHOP.
void food_shop_panel(Cache& world);
void food_bag_panel(Cache& world, const WorldAdvance& advance);
void item_shop_panel(Cache& world);
void clothing_shop_panel(Cache& world);

}  // namespace velmora
