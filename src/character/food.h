#pragma once
// Food: raw food items and dishes with their weight and feel amounts, splitting by weight,
// cooking from recipes, the cafeteria's stock of a new world and the six shop categories.
#include <optional>
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

// The food id a failed dish carries.
inline constexpr int kFailedDishFoodId = 65;

void init_recipes(Cache& cache);
Recipes create_recipe(const std::string& name, int time, std::vector<int> base, std::vector<int> ingredients,
                      std::vector<int> seasoning, int cook_type);

// A raw item when `feel` is not given (feel amounts factor x weight, flags from the Food
// table), else a dish with those amounts: edible, neither cooking ingredient nor seasoning.
Food create_food(TextOrNumber food_id, int quality, double weight,
                 std::optional<OrderedMap<int, double>> feel = std::nullopt, const std::string& maker = "",
                 int recipe = -1, int cook_type = 0);
// A raw item; weight -1 draws 1..1,000,000, quality -1 draws 0..4.
Food create_rand_food(int food_id, double weight = -1, int quality = -1);
// Splits up to `weight` off `food` into a new item (new uid), moving the feel amounts in
// proportion.
Food separate_weight_food(Food& food, double weight);
// Cooks recipe `recipe_id` from `foods` (food id -> item, the items lose what is used).
// A missing or too light ingredient gives a failed dish (food id 65) of the weight
// collected so far; portions already taken stay taken.
Food cook(Cache& cache, OrderedMap<int, Food>& foods, int recipe_id, int cook_level, const std::string& maker);

// Empties and stocks the cafeteria: every raw food at characters x 100 weight, then one dish
// per character. Throws when no recipe can be cooked from the raw stock (so the loop always
// ends), naming the data file.
void init_restaurant_data(Cache& cache);

// The cafeteria's counter, where the player and everyone else buy alike. A raw food heavier
// than a serving is cut into servings of this many grams, and the kitchen brings a fresh
// delivery (characters x 100 grams, as the first stock had) when one runs short; a cooked dish
// is sold whole and not cooked again.
inline constexpr double kCafeteriaServing = 400;
// What the counter would serve of `stock`: a serving cut from a heavy raw food, with its feel
// amounts in proportion (no uid of its own yet), or the item itself.
Food cafeteria_portion_of(const Food& stock);
// Whether the counter serves `food` to `buyer`: pupils are sold nothing intoxicating.
bool cafeteria_serves(const Character& buyer, const Food& food);
// Serves `buyer_id` a portion of the item `uid` of cafeteria kind `kind` into its bag, as
// described above. Returns the bag key of what was served; nothing when the item is not on
// the counter or not served to the buyer.
std::optional<std::string> serve_cafeteria_portion(Cache& cache, int buyer_id, const TextOrNumber& kind,
                                                   const std::string& uid);

// The amount of a feel the food carries (feel ids are status ids, core/behavior_ids.h), 0
// when it has none.
double feel_of(const Food& food, int feel_id);
// A drink quenches more than it fills and is poured, not eaten: a dish of the drink cook type
// (soups, tea, hot milk), or a raw food that is edible, liquid and no fruit. A raw food is
// judged by its row of the FoodFeel table, so a portion is what its kind is.
bool is_drink(const Food& food);

// The six categories, compared in translated form.
enum class FoodCategory { dish, snack, drink, fruit, ingredient, seasoning };
// Which category a translated category name is; nothing for an unknown name.
std::optional<FoodCategory> food_category_for_name(const std::string& translated_name);
std::string food_category_name(FoodCategory category);
bool food_in_category(const Cache& cache, const Food& food, FoodCategory category);
// The name shown for an item: the recipe's name for a dish, the food's name for raw food;
// a failed dish is shown under the Food table's name of id 65.
std::string get_food_name(const Cache& cache, const Food& food);

// Kind key -> display name of every non-empty cafeteria kind in the category, judged by
// its first stored item.
OrderedMap<TextOrNumber, std::string> get_restaurant_food_type_list_buy_food_type(const Cache& cache,
                                                                                 const std::string& category);
// Display name -> uids of the character's bag items in the category.
OrderedMap<std::string, OrderedSet<std::string>> get_character_food_bag_type_list_buy_food_type(
    const Cache& cache, int character_id, const std::string& category);

}  // namespace velmora
