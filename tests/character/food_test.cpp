/*
 * Follows food from a raw portion to the cafeteria's stock: splitting an item, creating it from
 * the tables, cooking it, sorting it into categories and listing it. A feel is an amount that
 * belongs to a weight, and splitting or cooking moves it without making more, which several tests
 * verify by adding up both sides. An item's id is a number for raw food and a string for a cooked
 * dish. The order of setup matters: tables are installed first, init_recipes then fills the
 * world's recipes from them, and cooking and stocking come after that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "character/character_world_fixture.h"
#include "character/food.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/rng.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"

namespace velmora {
namespace {

class ShippedFood : public ::testing::Test {
 protected:
  test::ShippedTables tables_;
};

// The split test compares these fixed fields: quality and the eat flag must carry over to the
// part, while the uid must not.
Food item(double weight, OrderedMap<int, double> feel) {
  Food food;
  food.id = 3LL;
  food.uid = "u";
  food.weight = weight;
  food.feel = std::move(feel);
  food.quality = 2;
  food.eat = true;
  return food;
}

TEST(SeparateFood, SplitsWeightAndFeelsInProportion) {
  Food big = item(400, {{kThirstStatus, 80}, {kHungerStatus, 0}});
  // 100 of 400 is a quarter, so the part takes a quarter of the thirst feel: 80 splits into 20 and
  // 60.
  Food part = separate_weight_food(big, 100);
  EXPECT_EQ(part.weight, 100);
  EXPECT_EQ(big.weight, 300);
  EXPECT_DOUBLE_EQ(part.feel.at(kThirstStatus), 20);
  EXPECT_DOUBLE_EQ(big.feel.at(kThirstStatus), 60);
  EXPECT_FALSE(part.feel.count(kHungerStatus));  // a zero feel is not copied
  EXPECT_EQ(part.quality, 2);
  EXPECT_TRUE(part.eat);
  EXPECT_NE(part.uid, big.uid);

  Food small = item(20, {{kHungerStatus, 10}});
  // Asking for 30 from an item of 20 hands over the 20 there is, and the weight left is 0, never
  // negative.
  Food all = separate_weight_food(small, 30);
  EXPECT_EQ(all.weight, 20);
  EXPECT_EQ(small.weight, 0);
  // The source keeps its feel entry at 0 instead of erasing it, so at() still works on an emptied
  // item.
  EXPECT_EQ(small.feel.at(kHungerStatus), 0);
  EXPECT_EQ(all.feel.at(kHungerStatus), 10);
  Food nothing = separate_weight_food(small, 5);  // from an empty item: no division by zero
  EXPECT_EQ(nothing.weight, 0);
  EXPECT_TRUE(nothing.feel.empty());
}

TEST_F(ShippedFood, RawFoodTakesItsFeelsAndFlagsFromTheTables) {
  // The shipped tables are one constant object shared by the process, so the test alters a copy
  // and installs that.
  GameData data = game_data();
  data.config_food_feel_data[0][kHungerStatus] = 0.5;  // as loaded: the file's value x 10
  test::ScopedGameData scoped(data);
  Food rice = create_food(0LL, 1, 1000);
  // The table value is a feel per unit of weight: 0.5 x 1000 = 500.
  EXPECT_DOUBLE_EQ(rice.feel.at(kHungerStatus), 500);
  EXPECT_EQ(rice.cook, data.config_food.at(0).cook);
  EXPECT_EQ(rice.eat, data.config_food.at(0).eat);
  // -1 marks food that was not made from a recipe.
  EXPECT_EQ(rice.recipe, -1);
  seed_rng(2);
  for (int i = 0; i < 200; ++i) {
    Food random = create_rand_food(0);
    EXPECT_TRUE(random.weight >= 1 && random.weight <= 1000000);
    EXPECT_TRUE(random.quality >= 0 && random.quality <= 4);
  }
  // A string id selects the cooked form: the feels come from the caller instead of the tables, and
  // the flags make it ready to eat but useless as an ingredient or seasoning. The last two numbers
  // are the recipe and the cook type.
  Food dish = create_food(std::string(), 3, 200, OrderedMap<int, double>{{kHungerStatus, 9}}, "厨师", 4, 2);
  EXPECT_TRUE(dish.eat);
  EXPECT_FALSE(dish.cook);
  EXPECT_FALSE(dish.seasoning);
  EXPECT_EQ(dish.recipe, 4);
  EXPECT_EQ(dish.cook_type, 2);
  EXPECT_EQ(dish.maker, "厨师");
}

TEST_F(ShippedFood, CookingMovesPortionsIntoTheDishOrFails) {
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  init_recipes(world);
  ASSERT_EQ(recipe_data(world).size(), game_data().config_recipes.size());
  int recipe_id = 0;  // the first recipe with every kind of part
  // Ids are tried upwards from 0. The loop also stops at the first missing id, so the assertion
  // after it is needed to tell a find from a gap.
  while (recipe_data(world).count(recipe_id) &&
         (recipe_data(world).at(recipe_id).base.empty() || recipe_data(world).at(recipe_id).ingredients.empty() ||
          recipe_data(world).at(recipe_id).seasoning.empty()))
    ++recipe_id;
  ASSERT_TRUE(recipe_data(world).count(recipe_id));
  const Recipes& recipe = recipe_data(world).at(recipe_id);
  OrderedMap<int, Food> foods;
  double feel_before = 0;
  for (const auto* part : {&recipe.base, &recipe.ingredients, &recipe.seasoning})
    for (int id : *part) {
      // A weight of 1000 is far above the largest portion, 125, so the parts cannot run short
      // here.
      foods[id] = create_food(static_cast<long long>(id), 1, 1000);
      for (const auto& [feel, amount] : foods[id].feel) feel_before += amount;
    }
  seed_rng(8);
  Food dish = cook(world, foods, recipe_id, 5, "小明");
  EXPECT_EQ(dish.recipe, recipe_id);
  EXPECT_EQ(std::get<std::string>(dish.id), "");
  EXPECT_EQ(dish.maker, "小明");
  EXPECT_EQ(dish.cook_type, recipe.cook_type);
  // Each base part gives 75 to 125, each ingredient 25 to 75 and each seasoning 3 to 7. A recipe
  // with one of each would therefore weigh between 103 and 207.
  const double low = 75.0 * recipe.base.size() + 25.0 * recipe.ingredients.size() + 3.0 * recipe.seasoning.size();
  const double high = 125.0 * recipe.base.size() + 75.0 * recipe.ingredients.size() + 7.0 * recipe.seasoning.size();
  EXPECT_TRUE(dish.weight >= low && dish.weight <= high) << dish.weight;
  double left = 0, weight_left = 0, feel_after = 0;
  for (const auto& [id, food] : foods) {
    weight_left += food.weight;
    for (const auto& [feel, amount] : food.feel) left += amount;
  }
  for (const auto& [feel, amount] : dish.feel) feel_after += amount;
  // What the dish weighs is missing from the parts, and the next check says the same of the feels.
  // The tolerance covers rounding in the repeated splits.
  EXPECT_NEAR(weight_left + dish.weight, 1000.0 * static_cast<double>(foods.size()), 1e-6);
  EXPECT_NEAR(left + feel_after, feel_before, 1e-6);

  OrderedMap<int, Food> none;
  // Without parts the result is still a valid item: a numbered food of weight 0 without feels or
  // recipe. Callers recognise the failure by its id or by the recipe of -1.
  Food failed = cook(world, none, recipe_id, 5, "");
  EXPECT_EQ(std::get<long long>(failed.id), kFailedDishFoodId);
  EXPECT_EQ(failed.weight, 0);
  EXPECT_EQ(failed.recipe, -1);
  EXPECT_TRUE(failed.feel.empty());
  EXPECT_TRUE(failed.eat);
}

TEST_F(ShippedFood, EveryRecipeHoldsOnlyWhatItsPartsBrought) {
  // For every recipe of the shipped tables: each feel is moved, not made (the dish and the
  // leftovers hold what the parts held), and per unit of weight a dish is never richer in a
  // feel than the richest of its parts ("番茄炒蛋" no more watery than its tomato).
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  init_recipes(world);
  const auto& factors = game_data().config_food_feel_data;
  seed_rng(12);
  for (const auto& [recipe_id, recipe] : recipe_data(world)) {
    SCOPED_TRACE(recipe.name);
    OrderedMap<int, Food> foods;
    // before sums the feel amounts over the fresh parts, while richest keeps the highest amount
    // per unit of weight found among them.
    OrderedMap<int, double> before, richest;
    for (const auto* part : {&recipe.base, &recipe.ingredients, &recipe.seasoning})
      for (int id : *part) {
        foods[id] = create_food(static_cast<long long>(id), 1, 1000);
        for (const auto& [feel, amount] : foods[id].feel) before[feel] += amount;
        // A food without a row in the feel table adds nothing to richest.
        if (auto row = factors.find(id); row != factors.end())
          for (const auto& [feel, factor] : row->second) richest[feel] = std::max(richest[feel], factor);
      }
    const Food dish = cook(world, foods, recipe_id, 5, "");
    ASSERT_EQ(dish.recipe, recipe_id) << "the fresh parts serve every recipe";
    ASSERT_GT(dish.weight, 0);
    for (const auto& [feel, amount] : before) {
      // A split does not copy zero feels, so the dish may lack an entry that its parts have;
      // feel_of copes with that where at() would throw.
      double after = feel_of(dish, feel);
      for (const auto& [id, food] : foods) after += feel_of(food, feel);
      EXPECT_NEAR(after, amount, 1e-6) << "feel " << feel;
    }
    // Mixing averages the parts by weight: equal weights at 0.5 and 0.1 give 0.3, which cannot
    // exceed 0.5. A feel that no part has a factor for counts as 0 here, so one appearing in the
    // dish would fail.
    for (const auto& [feel, amount] : dish.feel)
      EXPECT_LE(amount / dish.weight, richest[feel] + 1e-9) << "feel " << feel;
  }
}

TEST_F(ShippedFood, SoupsAreDrinksWhenThirstOutweighsHunger) {
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  init_recipes(world);
  Food soup = create_food(std::string(), 1, 100, OrderedMap<int, double>{{kThirstStatus, 40}, {kHungerStatus, 10}}, "",
                          15, 5);
  EXPECT_TRUE(food_in_category(world, soup, FoodCategory::drink));
  EXPECT_TRUE(food_in_category(world, soup, FoodCategory::dish));
  EXPECT_FALSE(food_in_category(world, soup, FoodCategory::snack));
  // Hunger at 50 now exceeds thirst at 40, so the soup leaves the drinks but stays a dish. The two
  // categories overlap and are tested separately.
  soup.feel[kHungerStatus] = 50;
  EXPECT_FALSE(food_in_category(world, soup, FoodCategory::drink));
  EXPECT_TRUE(food_in_category(world, soup, FoodCategory::dish));
  // A cooked item takes its name from the recipe it points to, so recipe 15 must exist in the
  // world.
  EXPECT_EQ(get_food_name(world, soup), recipe_data(world).at(15).name);
  EXPECT_EQ(food_category_for_name("主食"), FoodCategory::dish);
  EXPECT_EQ(food_category_for_name("什么"), std::nullopt);
}

// The shop's drink shelf and the cafeteria's "something to drink" share this rule: poured,
// not eaten, and quenching more than it fills. Raw foods are rows of the shipped Food table.
TEST_F(ShippedFood, ADrinkIsPouredAndQuenchesMoreThanItFills) {
  auto raw = [](long long food_id, double weight = 500) { return create_food(food_id, 1, weight); };
  // The cook type is the first argument because it decides the result along with the feels: type 5
  // is served as soup, type 0 on a plate.
  auto dish = [](int cook_type, double thirst, double hunger) {
    return create_food(std::string(), 1, 100, OrderedMap<int, double>{{kThirstStatus, thirst}, {kHungerStatus, hunger}},
                       "", 15, cook_type);
  };
  struct Case {
    const char* what;
    Food food;
    bool drink;
  };
  // The rows probe the edges of the rule. Equality is not enough, as yogurt and the soup with 0
  // against 0 show. Quenching is not enough either, since cucumber and the salad are eaten. The
  // emptied bottle has weight 0 and so no feel amounts of its own, yet it counts as a drink, so
  // raw food cannot be judged by what the item still holds.
  const Case cases[] = {
      {"mineral water", raw(39), true},
      {"milk: more thirst than hunger", raw(40), true},
      {"beer", raw(46), true},
      {"an emptied bottle of water is still water", raw(39, 0), true},
      {"yogurt: as filling as it is quenching", raw(47), false},
      {"watermelon: a fruit, however juicy", raw(35), false},
      {"cucumber: quenching, but eaten", raw(12), false},
      {"vinegar: a liquid seasoning", raw(23), false},
      {"bread", raw(48), false},
      {"a soup that quenches more", dish(5, 40, 10), true},
      {"a soup that fills more", dish(5, 40, 50), false},
      {"a soup with no thirst at all", dish(5, 0, 0), false},
      {"a salad that quenches more: served on a plate", dish(0, 40, 10), false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_drink(c.food), c.drink) << c.what;
}

TEST_F(ShippedFood, TheCafeteriaStocksOneDishPerCharacterAndListsByCategory) {
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  for (int id = 0; id < 60; ++id) character_data(world)[id] = Character{};
  init_recipes(world);
  seed_rng(6);
  init_restaurant_data(world);
  std::size_t dishes = 0;
  for (const auto& [kind, items] : restaurant_data(world)) {
    // Stock is keyed by a variant: a number for raw food and a string for cooked dishes.
    if (std::holds_alternative<long long>(kind)) {
      for (const auto& [uid, food] : items) EXPECT_EQ(std::get<long long>(food.id), std::get<long long>(kind));
      continue;
    }
    // The string key is the recipe's id as text, so it converts back to a number.
    const int recipe = std::stoi(std::get<std::string>(kind));
    for (const auto& [uid, food] : items) {
      // A failed dish has recipe -1 but is filed under the recipe that was attempted, and it
      // counts towards the total.
      EXPECT_TRUE(food.recipe == recipe || food.recipe == -1);
      ++dishes;
    }
  }
  EXPECT_EQ(dishes, 60u);
  // Raw foods must be present for the whole food table, not just for the foods that recipes use.
  for (const auto& [id, row] : game_data().config_food)
    EXPECT_TRUE(restaurant_data(world).count(static_cast<long long>(id))) << id;
  const auto listing = get_restaurant_food_type_list_buy_food_type(world, "主食");
  EXPECT_FALSE(listing.empty());
  // This category lists cooked dishes only, so a number among the keys would mean raw food had
  // slipped in.
  for (const auto& [kind, name] : listing) EXPECT_TRUE(std::holds_alternative<std::string>(kind));

  Character& player = character_data(world)[0];
  Food a = create_food(std::string(), 1, 50, OrderedMap<int, double>{{kHungerStatus, 5}}, "", 7, 2);
  Food b = create_food(std::string(), 2, 50, OrderedMap<int, double>{{kHungerStatus, 5}}, "", 7, 2);
  // The uid is optional and is dereferenced as the key; create_food must have set it.
  player.food_bag[*a.uid] = a;
  player.food_bag[*b.uid] = b;
  const auto bag = get_character_food_bag_type_list_buy_food_type(world, 0, "主食");
  ASSERT_EQ(bag.size(), 1u);
  // Both dishes come from recipe 7, so the bag shows one kind holding two items, kept apart by
  // their uids.
  EXPECT_EQ(bag.begin()->second.size(), 2u);
}

TEST_F(ShippedFood, StockingEndsWhenNoRecipeCanBeServed) {
  GameData data = game_data();
  data.config_recipes_formula_data.clear();
  // The parts of a recipe live in this table, apart from the recipe row, so both tables are
  // replaced to leave one recipe that cannot be cooked.
  data.config_recipes_formula_data[0][0].insert(4242);  // a food nobody stocks
  data.config_recipes.clear();
  data.config_recipes[0] = tables::Recipes{0, "空想菜", 5, 0};
  test::ScopedGameData scoped(data);
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  for (int id = 0; id < 5; ++id) character_data(world)[id] = Character{};
  init_recipes(world);
  // Five characters are waiting for a dish and none can be made. Stocking has to notice this and
  // return; a loop that insisted on one dish per character would hang the test.
  init_restaurant_data(world);
  EXPECT_FALSE(restaurant_data(world).count(std::string("0")));
}

}  // namespace
}  // namespace velmora
