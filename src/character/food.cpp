/*
 * Creates, splits, cooks, sells and classifies food items. A recipe index other than -1 marks a
 * dish; other items are judged by their id and flags. Stock is built by init_restaurant_data,
 * which needs the characters and the recipes from init_recipes in the cache already, and moves
 * through serve_cafeteria_portion into a buyer's food_bag. The two listing functions read the
 * stock and the bag by category. Feel amounts belong to the whole item, not to a unit of weight,
 * so taking weight away has to move a proportional share of them too.
 */
#include "character/food.h"

#include <stdexcept>

#include "character/random_uid.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/rng.h"
#include "core/town_records.h"
#include "core/values.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/class_time.h"

namespace velmora {

namespace {

constexpr int kDrinkCookType = 5;
// The cafeteria's stock of a raw food per character of the town, at first and at each delivery.
constexpr double kDeliveryPerCharacter = 100;
constexpr int kCafeteriaCookLevel = 5;

// Portion ranges of the three parts of a recipe.
struct PortionRange {
  long long low, high;
};
constexpr PortionRange kBasePortion{75, 125};
constexpr PortionRange kIngredientPortion{25, 75};
constexpr PortionRange kSeasoningPortion{3, 7};

std::vector<int> formula_foods(const OrderedMap<int, OrderedSet<int>>& formula, int type) {
  auto found = formula.find(type);
  if (found == formula.end()) return {};
  return {found->second.begin(), found->second.end()};
}

// Null for items with a text id, which cook gives a successful dish. The pointer refers into food,
// so food must outlive it.
const long long* raw_food_id(const Food& food) { return std::get_if<long long>(&food.id); }

// A thirst entry of 0 counts as none and equal amounts are not enough, while a missing hunger
// entry lets thirst win.
bool thirst_over_hunger(const OrderedMap<int, double>& amounts) {
  auto thirst = amounts.find(kThirstStatus);
  if (thirst == amounts.end() || thirst->second == 0) return false;
  auto hunger = amounts.find(kHungerStatus);
  return hunger == amounts.end() || thirst->second > hunger->second;
}

}  // namespace

double feel_of(const Food& food, int feel_id) {
  auto found = food.feel.find(feel_id);
  return found == food.feel.end() ? 0 : found->second;
}

bool is_drink(const Food& food) {
  if (food.recipe != -1) return food.cook_type == kDrinkCookType && thirst_over_hunger(food.feel);
  const long long* id = raw_food_id(food);
  if (!id || !food.eat || !food.liquid || food.fruit) return false;
  const auto& feels = game_data().config_food_feel_data;
  auto factors = feels.find(static_cast<int>(*id));
  // Factors can stand in for amounts because create_food multiplies all factors of an item by the
  // same weight.
  return factors != feels.end() && thirst_over_hunger(factors->second);
}

Recipes create_recipe(const std::string& name, int time, std::vector<int> base, std::vector<int> ingredients,
                      std::vector<int> seasoning, int cook_type) {
  Recipes recipe;
  recipe.name = name;
  recipe.time = time;
  recipe.base = std::move(base);
  recipe.ingredients = std::move(ingredients);
  recipe.seasoning = std::move(seasoning);
  recipe.cook_type = cook_type;
  return recipe;
}

void init_recipes(Cache& cache) {
  const GameData& data = game_data();
  recipe_data(cache).clear();
  int index = 0;
  for (const auto& [recipe_id, row] : data.config_recipes) {
    OrderedMap<int, OrderedSet<int>> formula;
    if (auto found = data.config_recipes_formula_data.find(recipe_id); found != data.config_recipes_formula_data.end())
      formula = found->second;
    // The key is a running index from 0, not the id of the config row, and this index is what
    // Food::recipe and cook refer to. Formula parts 0, 1 and 2 are base, ingredients and
    // seasoning.
    recipe_data(cache)[index++] = create_recipe(row.name, row.time, formula_foods(formula, 0),
                                               formula_foods(formula, 1), formula_foods(formula, 2), row.cook_type);
  }
}

Food create_food(TextOrNumber food_id, int quality, double weight, std::optional<OrderedMap<int, double>> feel,
                 const std::string& maker, int recipe, int cook_type) {
  Food food;
  food.id = food_id;
  food.uid = random_uid();
  food.quality = quality;
  food.weight = weight;
  food.maker = maker;
  food.recipe = recipe;
  const long long* raw_id = raw_food_id(food);
  // An explicit feel, even an empty one, selects the dish branch below. cook relies on this for a
  // failed dish, whose number id would otherwise pull in the amounts and flags of the tables.
  if (raw_id && !feel) {
    const GameData& data = game_data();
    const int id = static_cast<int>(*raw_id);
    if (auto factors = data.config_food_feel_data.find(id); factors != data.config_food_feel_data.end())
      for (const auto& [feel_id, factor] : factors->second) food.feel[feel_id] = factor * weight;
    auto row = data.config_food.find(id);
    if (row == data.config_food.end())
      throw std::runtime_error("data/data.json: table Food has no row " + std::to_string(id));
    food.cook = row->second.cook;
    food.eat = row->second.eat;
    food.seasoning = row->second.seasoning;
    food.fruit = row->second.fruit;
    food.liquid = row->second.liquid;
    return food;
  }
  if (feel) food.feel = std::move(*feel);
  food.eat = true;
  food.cook_type = cook_type;
  return food;
}

Food create_rand_food(int food_id, double weight, int quality) {
  if (weight == -1) weight = static_cast<double>(random_int(1, 1000000));
  if (quality == -1) quality = static_cast<int>(random_int(0, 4));
  // The cast picks the number form of the id, which raw_food_id needs to see the item as raw.
  return create_food(static_cast<long long>(food_id), quality, weight);
}

Food separate_weight_food(Food& food, double weight) {
  const double taken = std::min(weight, food.weight);
  Food part;
  part.id = food.id;
  part.uid = random_uid();
  part.maker = food.maker;
  part.quality = food.quality;
  part.recipe = food.recipe;
  part.cook = food.cook;
  part.eat = food.eat;
  part.seasoning = food.seasoning;
  part.fruit = food.fruit;
  part.liquid = food.liquid;
  part.cook_type = food.cook_type;
  part.weight = taken;
  for (auto it = food.feel.begin(); it != food.feel.end(); ++it) {
    if (it->second == 0) continue;
    // The share moves only while both weights are positive, so nothing divides by zero.
    if (food.weight > 0 && taken > 0) {
      // Uses the weight before the split, so food.weight may only drop after the loop. Taking 400
      // of 1000 with an amount of 50 moves 20 and leaves 30.
      const double share = it->second / food.weight * taken;
      part.feel[it->first] = share;
      it.value() -= share;
    }
  }
  food.weight -= taken;
  return part;
}

Food cook(Cache& cache, OrderedMap<int, Food>& foods, int recipe_id, int cook_level, const std::string& maker) {
  const Recipes& recipe = recipe_data(cache).at(recipe_id);
  // Stays 0 when the cook level has no quality weights.
  int quality = 0;
  const auto& qualities = game_data().config_food_quality_weight_data;
  if (auto rows = qualities.find(cook_level); rows != qualities.end() && !rows->second.empty()) {
    std::vector<std::pair<int, double>> weights;
    for (const auto& [q, weight] : rows->second) weights.emplace_back(q, static_cast<double>(weight));
    quality = get_random_for_weight(weights);
  }
  OrderedMap<int, double> feel;
  double total = 0;
  auto take_all = [&](const std::vector<int>& parts, PortionRange range) {
    for (int food_id : parts) {
      const double portion = static_cast<double>(random_int(range.low, range.high));
      auto found = foods.find(food_id);
      // The portion is drawn before this check, so success with a light item depends on the draw:
      // an item of 100 can give a base portion of 90 but not one of 110.
      if (found == foods.end() || found->second.weight < portion) return false;
      Food& food = found.value();
      for (const auto& [feel_id, amount] : food.feel) {
        // The check above keeps the divisor at or above the portion, which is at least 3. The
        // writes to food.feel only touch existing keys, so the map does not grow while it is being
        // iterated.
        const double share = amount / food.weight * portion;
        feel[feel_id] += share;
        food.feel[feel_id] -= share;
      }
      food.weight -= portion;
      total += portion;
    }
    return true;
  };
  // The chain stops at the first failing part, so later items stay untouched and total holds what
  // was collected up to then.
  const bool done = take_all(recipe.base, kBasePortion) && take_all(recipe.ingredients, kIngredientPortion) &&
                    take_all(recipe.seasoning, kSeasoningPortion);
  // The amounts gathered in feel are dropped here, though their weight counts: a base of 100
  // followed by a missing ingredient gives a failed dish of weight 100.
  if (!done) return create_food(static_cast<long long>(kFailedDishFoodId), quality, total, OrderedMap<int, double>{}, maker);
  return create_food(std::string(), quality, total, std::move(feel), maker, recipe_id, recipe.cook_type);
}

void init_restaurant_data(Cache& cache) {
  restaurant_data(cache).clear();
  const double people = static_cast<double>(character_data(cache).size());
  for (const auto& entry : game_data().config_food) {
    // With 50 characters each raw food starts as one item of weight 5000 and random quality.
    Food food = create_rand_food(entry.first, people * kDeliveryPerCharacter, -1);
    std::string uid = *food.uid;
    restaurant_data(cache)[static_cast<long long>(entry.first)][uid] = std::move(food);
  }
  if (recipe_data(cache).empty()) return;
  std::vector<int> recipe_ids;
  for (const auto& entry : recipe_data(cache)) recipe_ids.push_back(entry.first);
  // Raw kinds only ever lose items, so a recipe the stock cannot serve now can never be
  // served again: once every recipe has failed the stocking stops, even if fewer dishes than
  // characters were made. Successful draws keep the odds of drawing among all recipes.
  OrderedSet<int> unservable;
  const std::size_t wanted = character_data(cache).size();
  std::size_t made = 0;
  while (made < wanted && unservable.size() < recipe_ids.size()) {
    const int recipe_id = recipe_ids[random_index(recipe_ids.size())];
    if (unservable.count(recipe_id)) continue;
    const Recipes& recipe = recipe_data(cache).at(recipe_id);
    OrderedMap<int, Food> foods;
    bool served = true;
    for (const auto* part : {&recipe.base, &recipe.ingredients, &recipe.seasoning}) {
      for (int food_id : *part) {
        auto kind = restaurant_data(cache).find(static_cast<long long>(food_id));
        if (kind == restaurant_data(cache).end() || kind->second.empty()) {
          served = false;
          break;
        }
        // Copies the kind's first item, and emplace ignores a repeated id, so a food named in two
        // parts is drawn from one copy. The stock changes only when the copies are written back
        // below.
        foods.emplace(food_id, kind->second.begin()->second);
      }
      if (!served) break;
    }
    if (!served) {
      unservable.insert(recipe_id);
      continue;
    }
    Food dish = cook(cache, foods, recipe_id, kCafeteriaCookLevel, "");
    std::string uid = *dish.uid;
    // The text key keeps dishes apart from raw kinds: recipe 3 is stored under "3", raw food 3
    // under the number 3.
    restaurant_data(cache)[std::to_string(recipe_id)][uid] = std::move(dish);
    for (auto& [food_id, food] : foods) {
      auto& kind = restaurant_data(cache)[static_cast<long long>(food_id)];
      // Written back after a failed dish as well, since its portions are gone. Used-up items are
      // erased, which can empty a kind and make the recipes that need it unservable.
      if (food.weight <= 0)
        kind.erase(*food.uid);
      else
        kind[*food.uid] = food;
    }
    ++made;
  }
}

Food cafeteria_portion_of(const Food& stock) {
  if (stock.recipe >= 0 || stock.weight <= kCafeteriaServing) return stock;
  // Splitting a copy leaves the counter's stock unchanged, so asking for the offer sells nothing.
  Food copy = stock;
  Food portion = separate_weight_food(copy, kCafeteriaServing);
  portion.uid.reset();
  return portion;
}

bool cafeteria_serves(const Character& buyer, const Food& food) {
  return buyer.age > kOldestPupilAge || feel_of(food, kIntoxicationStatus) <= 0;
}

std::optional<std::string> serve_cafeteria_portion(Cache& cache, int buyer_id, const TextOrNumber& kind,
                                                   const std::string& uid) {
  auto buyer = character_data(cache).find(buyer_id);
  auto items = restaurant_data(cache).find(kind);
  if (buyer == character_data(cache).end() || items == restaurant_data(cache).end()) return std::nullopt;
  auto item = items.value().find(uid);
  // The refusals all come before the first change, so an empty result leaves stock and bag as they
  // were.
  if (item == items.value().end() || !cafeteria_serves(buyer->second, item->second)) return std::nullopt;
  Food& stock = item.value();
  Food portion;
  std::string key = item->first;  // a whole item keeps the key it was stored under
  if (stock.recipe < 0 && stock.weight > kCafeteriaServing) {
    portion = separate_weight_food(stock, kCafeteriaServing);
    key = portion.uid.value_or(key);
    // The rest is replaced, not topped up: with 50 characters, 700 minus 400 leaves 300, and an
    // item of 5000 takes its place. It keeps the uid and quality, so later calls find it under the
    // same key.
    if (stock.weight < kCafeteriaServing && std::holds_alternative<long long>(stock.id)) {
      const double delivery = kDeliveryPerCharacter * static_cast<double>(character_data(cache).size());
      Food fresh = create_rand_food(static_cast<int>(std::get<long long>(stock.id)), delivery, stock.quality);
      fresh.uid = item->first;
      stock = std::move(fresh);
    }
  } else {
    // key was copied from the map before this, since erasing the item destroys the string it came
    // from.
    portion = std::move(stock);
    items.value().erase(item);
  }
  // The bag's key is the item's own uid: eating finds the item by it.
  if (!portion.uid) portion.uid = key;
  buyer.value().food_bag.insert_or_assign(key, std::move(portion));
  return key;
}

std::optional<FoodCategory> food_category_for_name(const std::string& translated_name) {
  for (FoodCategory category : {FoodCategory::dish, FoodCategory::snack, FoodCategory::drink, FoodCategory::fruit,
                                FoodCategory::ingredient, FoodCategory::seasoning})
    if (food_category_name(category) == translated_name) return category;
  return std::nullopt;
}

std::string food_category_name(FoodCategory category) {
  switch (category) {
    case FoodCategory::dish: return _("主食");
    case FoodCategory::snack: return _("零食");
    case FoodCategory::drink: return _("饮品");
    case FoodCategory::fruit: return _("水果");
    case FoodCategory::ingredient: return _("食材");
    case FoodCategory::seasoning: return _("调料");
  }
  return {};
}

bool food_in_category(const Cache&, const Food& food, FoodCategory category) {
  const bool dish = food.recipe != -1;
  // Categories overlap: a drink can also be a dish or a snack, and an edible fruit is both fruit
  // and snack. A failed dish has recipe -1 and is edible, so it counts as a snack.
  switch (category) {
    case FoodCategory::dish: return dish;
    case FoodCategory::snack: return !dish && food.eat;
    case FoodCategory::drink: return is_drink(food);
    case FoodCategory::fruit: return !dish && food.fruit;
    case FoodCategory::ingredient: return !dish && food.cook;
    case FoodCategory::seasoning: return !dish && food.seasoning;
  }
  return false;
}

std::string get_food_name(const Cache& cache, const Food& food) {
  if (food.recipe != -1) {
    // A dish keeps only the recipe index, so its name follows what recipe_data holds under that
    // index now.
    auto recipe = recipe_data(cache).find(food.recipe);
    return recipe == recipe_data(cache).end() ? std::string() : recipe->second.name;
  }
  const long long* id = raw_food_id(food);
  if (!id) return {};
  const auto& foods = game_data().config_food;
  auto row = foods.find(static_cast<int>(*id));
  return row == foods.end() ? std::string() : row->second.name;
}

OrderedMap<TextOrNumber, std::string> get_restaurant_food_type_list_buy_food_type(const Cache& cache,
                                                                                 const std::string& category) {
  OrderedMap<TextOrNumber, std::string> listing;
  const auto wanted = food_category_for_name(category);
  if (!wanted) return listing;
  for (const auto& [kind, items] : restaurant_data(cache)) {
    // A kind whose last item was sold keeps its key in the stock, so it has to be skipped before
    // its first item is read.
    if (items.empty()) continue;
    const Food& first = items.begin()->second;
    if (!food_in_category(cache, first, *wanted)) continue;
    listing[kind] = get_food_name(cache, first);
  }
  return listing;
}

OrderedMap<std::string, OrderedSet<std::string>> get_character_food_bag_type_list_buy_food_type(
    const Cache& cache, int character_id, const std::string& category) {
  OrderedMap<std::string, OrderedSet<std::string>> listing;
  const auto wanted = food_category_for_name(category);
  auto character = character_data(cache).find(character_id);
  if (!wanted || character == character_data(cache).end()) return listing;
  // Items that share a display name fall into one entry whatever their quality or weight; the set
  // tells them apart by their bag keys.
  for (const auto& [uid, food] : character->second.food_bag)
    if (food_in_category(cache, food, *wanted)) listing[get_food_name(cache, food)].insert(uid);
  return listing;
}

}  // namespace velmora
