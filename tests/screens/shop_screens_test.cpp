// The cafeteria, the food bag, the item shop and the clothing shop on a new game: what each
// lists, what taking goods moves where, and eating.
#include <gtest/gtest.h>

#include "character/food.h"
#include "core/behavior_ids.h"
#include "core/cache.h"
#include "core/text.h"
#include "data/game_data.h"
#include "screens/character_info/info_viewer.h"
#include "screens/player_world_fixture.h"
#include "screens/shop/food_text.h"
#include "support/screen_driver.h"

namespace velmora::test {
namespace {

// Builds a dish straight from its quality, amounts and weight, with id 0 and no uid, so the text
// functions can be checked without a stocked cafeteria. The amounts are moved into the dish, and a
// test that leaves the weight out gets 150.
Food food_with(int quality, OrderedMap<int, double> feel, double weight = 150) {
  Food food;
  food.id = 0LL;
  food.quality = quality;
  food.feel = std::move(feel);
  food.weight = weight;
  return food;
}

TEST(FoodText, PricesAndQualityWords) {
  struct Case {
    const char* name;
    Food food;
    std::string price;
  };
  // The expected prices fit 1 + sum of amounts × quality / 100: 1 + 300 × 2 / 100 = 7.00. With
  // quality 0 or no amounts only the base of 1.00 is left. The last case comes to exactly 1.125
  // and prints as 1.12, so the half is not rounded up.
  const Case cases[] = {
      {"quality 2, amounts adding up to 300", food_with(2, {{27, 100}, {28, 150}, {9, 50}}), "7.00"},
      {"quality 0 costs the base price", food_with(0, {{27, 900}}), "1.00"},
      {"nothing in it", food_with(3, {}), "1.00"},
      {"fractions", food_with(1, {{27, 12.5}}), "1.12"},
  };
  for (const Case& c : cases) EXPECT_EQ(two_decimals(food_price(c.food)), c.price) << c.name;
  // The quality is the index into this list, from 0 for the worst to 4 for the best.
  const std::vector<std::string> words = {"垃圾", "饲料", "粮食", "美味", "珍馐"};
  for (int quality = 0; quality < 5; ++quality) EXPECT_EQ(food_quality_word(quality), words[quality]);
}

TEST(FoodText, ALineShowsMissingAmountsAsZero) {
  ShippedTables tables;
  Cache world;
  // The dish has no amount under 28, which must print as zero rather than fail. The 200 under 9
  // gets no column of its own but still counts in the price: 1 + (100 + 200) × 2 / 100 = 7.00.
  const Food food = food_with(2, {{27, 100}, {9, 200}}, 250.5);
  const std::string name = get_food_name(world, food);
  EXPECT_EQ(food_line(world, food, false), name + " 热量:100.00 水份:0.00 重量:250.50克 品质:粮食");
  EXPECT_EQ(food_line(world, food, true), name + " 热量:100.00 水份:0.00 重量:250.50克 品质:粮食 售价:7.00");
}

// Adds nothing to PlayerWorld; it only gives these tests a suite name of their own.
class Shops : public PlayerWorld {};

// The position of `name` in a numbered list as the player sees it, e.g. "[003]名字".
std::string number_of(const DisplayCapture& shown, const std::string& name) {
  for (const std::string& line : shown.lines()) {
    // One printed line can hold several entries, so the search goes on behind each bracket until
    // the line has no more.
    for (auto at = line.find('['); at != std::string::npos; at = line.find('[', at + 1)) {
      const auto close = line.find(']', at);
      if (close == std::string::npos) break;
      const std::string digits = line.substr(at + 1, close - at - 1);
      // Three characters between the brackets mark an entry number, which keeps tabs such as [主食]
      // out. The name only has to begin the text behind the bracket, since weight or price may
      // follow. The padding is dropped because the screen takes "3", not "003", as its command.
      if (digits.size() == 3 && line.compare(close + 1, name.size(), name) == 0) return std::to_string(std::stoi(digits));
    }
  }
  // Empty means not listed; the tests use it both to require an entry and to rule one out.
  return "";
}

TEST_F(Shops, BuyingTheLastItemOfAKindEmptiesItAndTheKindLeavesTheList) {
  const auto kinds = get_restaurant_food_type_list_buy_food_type(cache(), "主食");
  ASSERT_FALSE(kinds.empty());
  const auto [kind, name] = *kinds.begin();
  // This is a reference, so the trimming below changes the shop's own stock. Erasing from the back
  // keeps the first item, which is the one bought later.
  auto& stock = restaurant_data(cache()).at(kind);
  while (stock.size() > 1) stock.erase(std::prev(stock.end()));
  // The uid and the printed line are copied now, because the purchase takes the item out of the
  // stock they are read from.
  const std::string uid = stock.begin()->first;
  const std::string line = food_line(cache(), stock.begin()->second, true);

  ScreenDriver shop(open(FOOD_SHOP));
  DisplayCapture shown = shop.output();
  const std::string tabs = line_with(shown, "[主食]");
  // Measures the text before a tab in screen columns. A plain offset from find would count bytes,
  // and a Chinese character takes more bytes than columns.
  auto column_of = [&tabs](const std::string& tab) { return get_text_index(tabs.substr(0, tabs.find(tab))); };
  EXPECT_EQ(column_of("[零食]") - column_of("[主食]"), 20) << "six tabs in sixths of 120 columns";
  EXPECT_FALSE(offers(shown, "主食")) << "the current tab is no button";
  EXPECT_TRUE(offers(shown, "调料"));
  const std::string number = number_of(shown, name);
  ASSERT_NE(number, "") << shown.text;
  ASSERT_TRUE(shop.send(number));
  shown = shop.output();
  EXPECT_NE(line_with(shown, "[000]" + line), "") << shown.text;
  ASSERT_TRUE(shop.send("0"));
  // The kind keeps its key with an empty stock, otherwise at() would throw here. The list of kinds
  // therefore has to leave out empty ones, which is checked after going back.
  EXPECT_TRUE(restaurant_data(cache()).at(kind).empty());
  ASSERT_TRUE(player().food_bag.contains(uid));
  EXPECT_EQ(line_with(shop.output(), "[000]"), "") << "the stock list is rebuilt empty";
  // The first 返回 leads from the stock list to the kinds, the second one out of the shop.
  ASSERT_TRUE(shop.send("返回"));
  shown = shop.output();
  EXPECT_EQ(number_of(shown, name), "") << shown.text;
  ASSERT_TRUE(shop.send("返回"));
  EXPECT_TRUE(shop.finished());
}

// The player buys at the counter as everyone does: a raw drink reads and sells as one
// portion, a line says what was bought, and a pupil is offered nothing that makes it drunk.
TEST_F(Shops, TheCounterSellsThePlayerAPortionAndNoBeerToAPupil) {
  const TextOrNumber soy_milk{45LL};
  const TextOrNumber beer{46LL};
  ASSERT_TRUE(restaurant_data(cache()).contains(soy_milk));
  // Both drinks must be in stock, so that a missing beer later can only come from the player's
  // age.
  ASSERT_TRUE(restaurant_data(cache()).contains(beer));
  const std::string soy_milk_name = get_food_name(cache(), restaurant_data(cache()).at(soy_milk).begin()->second);
  const std::string beer_name = get_food_name(cache(), restaurant_data(cache()).at(beer).begin()->second);
  const std::string uid = restaurant_data(cache()).at(soy_milk).begin()->first;
  // Remembered before the sale, because the counter cuts the portion from this same stock entry
  // and leaves the entry in place under its uid.
  const double stock_before = restaurant_data(cache()).at(soy_milk).at(uid).weight;
  // With more than two servings in stock, the entry outlasts the sale and its whole weight cannot
  // be mistaken for one portion.
  ASSERT_GT(stock_before, 2 * kCafeteriaServing);
  player().age = 16;

  ScreenDriver shop(open(FOOD_SHOP));
  shop.output();
  ASSERT_TRUE(shop.send("饮品"));
  DisplayCapture shown = shop.output();
  EXPECT_EQ(number_of(shown, beer_name), "") << "no beer for a pupil";
  const std::string number = number_of(shown, soy_milk_name);
  ASSERT_NE(number, "") << shown.text;
  ASSERT_TRUE(shop.send(number));
  shown = shop.output();
  const std::string item = line_with(shown, "[000]");
  // The line offers one portion of 400 grams, although the stock entry weighs more than twice
  // that.
  EXPECT_NE(item.find("重量:400.00克"), std::string::npos) << item;
  ASSERT_TRUE(shop.send("0"));
  shown = shop.output();
  EXPECT_NE(line_with(shown, "买下了" + soy_milk_name + "（400.00克）"), "") << shown.text;
  ASSERT_EQ(player().food_bag.size(), 1u);
  const Food& bought = player().food_bag.begin()->second;
  EXPECT_DOUBLE_EQ(bought.weight, kCafeteriaServing);
  EXPECT_EQ(bought.uid, player().food_bag.begin()->first) << "eating finds the item by its key";
  EXPECT_DOUBLE_EQ(restaurant_data(cache()).at(soy_milk).at(uid).weight, stock_before - kCafeteriaServing);
  ASSERT_TRUE(shop.send("返回"));
  shop.output();

  {
    // The shop is still open while the test changes the player's age, so the change is made under
    // the world lock, which the block releases before the next command is sent.
    WorldLock lock;
    player().age = 30;
  }
  // Going to another tab and back has the drinks listed anew, now for a player of 30.
  ASSERT_TRUE(shop.send("主食"));
  shop.output();
  ASSERT_TRUE(shop.send("饮品"));
  shown = shop.output();
  EXPECT_NE(number_of(shown, beer_name), "") << "an adult may have a beer";
  ASSERT_TRUE(shop.send("返回"));
  EXPECT_TRUE(shop.finished());
}

TEST_F(Shops, EatingFromTheBagLetsOneMinutePass) {
  const auto kinds = get_restaurant_food_type_list_buy_food_type(cache(), "主食");
  ASSERT_FALSE(kinds.empty());
  auto& stock = restaurant_data(cache()).at(kinds.begin()->first);
  Food food = stock.begin()->second;
  const std::string uid = stock.begin()->first;
  // The bag finds a dish by its uid, so the copy must carry the same uid as the key it is stored
  // under.
  food.uid = uid;
  player().food_bag.insert_or_assign(uid, food);
  const double weight = food.weight;
  const long long before = game_time(cache());

  ScreenDriver bag(open(FOOD_BAG));
  DisplayCapture shown = bag.output();
  EXPECT_NE(line_with(shown, "食物背包"), "");
  const std::string name = get_food_name(cache(), food);
  EXPECT_NE(line_with(shown, "[000]" + name), "") << shown.text;
  // The first 0 picks the kind of food, the second one the dish itself, which is then eaten.
  ASSERT_TRUE(bag.send("0"));
  shown = bag.output();
  EXPECT_NE(line_with(shown, "[000]" + food_line(cache(), food, false)), "") << shown.text;
  EXPECT_EQ(line_with(shown, "售价:"), "") << "the bag shows no prices";
  ASSERT_TRUE(bag.send("0"));
  // The meal's texts wait for clicks like every text about the player.
  for (int click = 0; click < 5 && !bag.finished(); ++click) ASSERT_TRUE(bag.click());
  EXPECT_TRUE(bag.finished());
  // Game time counts in seconds, so 60 is the one minute of the meal.
  EXPECT_EQ(game_time(cache()) - before, 60);
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
  // Either outcome is right: a light dish is eaten up and leaves the bag, a heavier one stays with
  // less weight.
  auto left = player().food_bag.find(uid);
  EXPECT_TRUE(left == player().food_bag.end() || left->second.weight < weight) << "a bite was eaten";
}

TEST_F(Shops, TheItemShopOffersOnlyWhatThePlayerLacks) {
  const auto& items = game_data().config_item;
  ASSERT_GE(items.size(), 2u);
  // The player gets every item and then loses the last one again, so the shop must list exactly
  // one entry, at 000, and no 001.
  for (const auto& [cid, item] : items) player().item.insert(cid);
  const auto last = std::prev(items.end());
  player().item.erase(last->first);
  // The purchase message names the player by nickname, so the test sets a known one.
  player().nick_name = "小A";

  ScreenDriver shop(open(ITEM_SHOP));
  DisplayCapture shown = shop.output();
  EXPECT_NE(line_with(shown, "[000]" + last->second.name), "") << shown.text;
  EXPECT_EQ(line_with(shown, "[001]"), "");
  ASSERT_TRUE(shop.send("0"));
  EXPECT_NE(line_with(shop.output(), "小A购买了" + last->second.name), "");
  ASSERT_TRUE(shop.click());
  EXPECT_TRUE(player().item.count(last->first));
  EXPECT_EQ(line_with(shop.output(), "[000]"), "") << "nothing is left to buy";
  ASSERT_TRUE(shop.send("返回"));
  EXPECT_TRUE(shop.finished());
}

TEST_F(Shops, AGarmentBoughtJoinsThePlayersClothesOfItsSlot) {
  player().sex = 1;
  const GameData& data = game_data();
  // A template for women of the upper-garment slot, with one garment of it in stock.
  int tem_id = -1;
  // Takes the first template that fits; the check for a negative tem_id keeps later matches from
  // replacing it.
  for (const auto& [cid, tem] : data.config_clothing_tem)
    if (tem.clothing_type == 1 && tem.sex == 1 && tem_id < 0) tem_id = cid;
  ASSERT_GE(tem_id, 0);
  // The stock of the new game is cleared, so the garment added below is the only one and stands at
  // 000 in both lists.
  cache().clothing_shop.clear();
  Clothing garment;
  garment.uid = "g-1";
  garment.tem_id = tem_id;
  garment.wear = 1;
  garment.evaluation = "普通";
  cache().clothing_shop[tem_id]["g-1"] = garment;

  ScreenDriver shop(open(CLOTHING_SHOP));
  DisplayCapture shown = shop.output();
  EXPECT_NE(line_with(shown, "服装超市"), "");
  EXPECT_EQ(line_with(shown, "[外套]"), "") << "the first slot is current: no brackets, no button";
  EXPECT_FALSE(offers(shown, "外套"));
  EXPECT_FALSE(offers(shown, "女")) << "a woman starts on the women's tab";
  EXPECT_NE(line_with(shown, "空无一物"), "") << "no coat in stock";
  const std::string upper = data.config_clothing_type.at(1).name;
  ASSERT_TRUE(shop.send(upper));
  shown = shop.output();
  EXPECT_NE(line_with(shown, "[000]" + data.config_clothing_tem.at(tem_id).name), "") << shown.text;
  // The first 0 chooses the template and prints its description, which waits for a click. Only the
  // second 0 buys the garment.
  ASSERT_TRUE(shop.send("0"));
  EXPECT_NE(line_with(shop.output(), data.config_clothing_tem.at(tem_id).describe), "");
  ASSERT_TRUE(shop.click());
  ASSERT_TRUE(shop.send("0"));
  // A bought garment is recorded twice, by slot with its data and by template with its uid, and
  // both records must be filled.
  EXPECT_TRUE(player().clothing[1].contains("g-1"));
  EXPECT_TRUE(player().clothing_data[tem_id].count("g-1"));
  // The brackets create a missing entry, so this holds whether the template's key stays with
  // nothing in it or is removed.
  EXPECT_TRUE(cache().clothing_shop[tem_id].empty());
  EXPECT_NE(line_with(shop.output(), "空无一物"), "") << "the last garment is gone";
  ASSERT_TRUE(shop.click());
  ASSERT_TRUE(shop.send("返回"));
  EXPECT_TRUE(shop.finished());
}

TEST_F(Shops, TheItemPageShowsWhatABoughtItemIs) {
  const auto& items = game_data().config_item;
  ASSERT_GE(items.size(), 2u);
  const auto second = std::next(items.begin());
  // With exactly the first two items owned, the second one stands at 001 and answers to the
  // command 1.
  player().item = {items.begin()->first, second->first};
  ScreenDriver viewer([] { SeeCharacterInfoHandle(cache(), 0, 120, {0}).draw(); });
  viewer.output();
  ASSERT_TRUE(viewer.send("道具"));
  const DisplayCapture shown = viewer.output();
  EXPECT_NE(line_with(shown, "人物道具"), "");
  const std::string entries = line_with(shown, "[001] " + second->second.name);
  // Two entries take three bars: one before, one between and one after them.
  EXPECT_EQ(count_of(entries, "|"), 3) << "entries stand between bars: " << entries;
  ASSERT_TRUE(viewer.send("1"));
  EXPECT_NE(line_with(viewer.output(), second->second.name + ":" + second->second.info), "");
  ASSERT_TRUE(viewer.click());
  ASSERT_TRUE(viewer.send("返回"));
  EXPECT_TRUE(viewer.finished());
}

}  // namespace
}  // namespace velmora::test
