/*
 * Checks how garments are drawn, priced, named and handed out. The price is a sum of the garment's
 * values and selects the quality word, the strongest value selects a second word, and both stand
 * before the template's name. Pure rules run on garments filled in by hand; the fixture tests
 * install the shipped tables, because templates, suits and quality words come from there. Tests
 * with random draws fix the seed and check ranges and relations instead of exact values.
 */
#include <gtest/gtest.h>

#include "character/character_world_fixture.h"
#include "character/clothing.h"
#include "core/character_record.h"
#include "core/rng.h"
#include "core/world_tables.h"
#include "data/game_data.h"

namespace velmora {
namespace {

class ShippedClothing : public ::testing::Test {
 protected:
  test::ShippedTables tables_;
};

// The expected positions equal the price divided by 480, rounded down, less one, and not below 0:
// 959 gives 1 - 1 = 0, 960 gives 2 - 1 = 1 and 4800 gives 10 - 1 = 9. The last price, 5030, is the
// highest a drawn garment can reach: five values of 1000 plus a warmth of 30.
TEST(ClothingPrice, PicksTheQualityWordByBandsOf480) {
  const std::pair<double, int> cases[] = {{5, 0},    {479, 0},  {480, 0},  {520, 0},  {959, 0},
                                          {960, 1},  {1439, 1}, {1440, 2}, {4800, 9}, {5030, 9}};
  for (auto [price, position] : cases) EXPECT_EQ(clothing_evaluation_position(price), position) << price;
}

TEST_F(ShippedClothing, GarmentsDrawTheirValuesAndPriceThemselves) {
  seed_rng(21);
  const auto& words = game_data().config_clothing_evaluate_list;
  for (int i = 0; i < 500; ++i) {
    const int tem = 20;
    Clothing c = creator_clothing(tem);
    for (double v : {c.sexy, c.handsome, c.elegant, c.fresh, c.sweet}) EXPECT_TRUE(v >= 1 && v <= 1000) << v;
    EXPECT_TRUE(c.warm >= 0 && c.warm <= 30);
    // Cleanliness is not part of the price, although it does compete for the descriptive word.
    EXPECT_EQ(c.price, c.sexy + c.handsome + c.elegant + c.fresh + c.sweet + c.warm);
    EXPECT_EQ(c.cleanliness, 100);
    EXPECT_EQ(c.evaluation, words[static_cast<std::size_t>(clothing_evaluation_position(c.price))]);
    EXPECT_EQ(c.wear, game_data().config_clothing_tem.at(tem).clothing_type);
    // A version 4 UUID written as text has 36 characters, with the version digit at index 14.
    EXPECT_EQ(c.uid.size(), 36u);
    EXPECT_EQ(c.uid[14], '4');
  }
  EXPECT_THROW(creator_clothing(9999), std::runtime_error);
}

// The tables below fill this by position, so moving a field silently changes their meaning. The
// order matches the columns of the value text.
struct DescribeCase {
  const char* name;
  double sweet, sexy, handsome, fresh, elegant, cleanliness, warm;
  const char* word;
};

Clothing garment_of(const DescribeCase& c) {
  Clothing garment;
  garment.sweet = c.sweet;
  garment.sexy = c.sexy;
  garment.handsome = c.handsome;
  garment.fresh = c.fresh;
  garment.elegant = c.elegant;
  garment.cleanliness = c.cleanliness;
  garment.warm = c.warm;
  return garment;
}

// Cleanliness and warmth compete on the same scale as the five appeal values: in the third row
// cleanliness at 100 beats elegant at 90.
TEST(ClothingValueWord, NamesTheStrongestValueWithTiesToTheEarlier) {
  const DescribeCase cases[] = {
      {"warmth largest", 10, 10, 10, 10, 10, 20, 30, "保暖的"},
      {"sweet and sexy tie", 500, 500, 1, 1, 1, 100, 0, "可爱的"},
      {"cleanliness over low appeal", 50, 60, 70, 80, 90, 100, 20, "清洁的"},
      {"cleanliness and warmth tie", 1, 1, 1, 1, 1, 30, 30, "清洁的"},
      {"elegant", 1, 2, 3, 4, 900, 100, 30, "典雅的"}};
  for (const auto& c : cases) {
    const Clothing garment = garment_of(c);
    EXPECT_EQ(clothing_value_word(garment), c.word) << c.name;
  }
}

// Passing false takes sexy out of the contest but keeps the tie rule: with sweet 700, sexy 1000
// and fresh 700, sweet wins. The value text must lose its sexy column too.
TEST(ClothingValueWord, WithoutSexyTheNextStrongestNamesTheGarment) {
  const DescribeCase cases[] = {
      {"handsome next", 10, 1000, 900, 10, 10, 100, 0, "帅气的"},
      {"sweet and fresh tie behind sexy", 700, 1000, 1, 700, 1, 100, 0, "可爱的"},
      {"everything else below cleanliness", 50, 1000, 60, 70, 80, 100, 20, "清洁的"},
      {"sexy not the strongest anyway", 1, 5, 1, 1, 900, 100, 0, "典雅的"}};
  for (const auto& c : cases) {
    const Clothing garment = garment_of(c);
    EXPECT_EQ(clothing_value_word(garment, false), c.word) << c.name;
    EXPECT_EQ(get_clothing_value_text(garment, false).find("性感"), std::string::npos) << c.name;
  }
}

TEST_F(ShippedClothing, NamesTakeTheStrongestValueWithTiesToTheFirst) {
  Clothing c;
  c.tem_id = 0;
  c.evaluation = "破旧的";
  c.sexy = c.handsome = c.elegant = c.fresh = c.sweet = 100;
  c.warm = 20;
  c.cleanliness = 100;
  const std::string name = game_data().config_clothing_tem.at(0).name;
  EXPECT_EQ(get_clothing_name(c), "破旧的可爱的" + name);  // sweet and cleanliness tie: sweet first
  // With the appeal values down to 60, cleanliness at 100 leads alone.
  c.sweet = c.sexy = c.handsome = c.elegant = c.fresh = 60;
  EXPECT_EQ(get_clothing_name(c), "破旧的清洁的" + name);
  c.sexy = 300;
  c.sweet = 300;
  EXPECT_EQ(get_clothing_name(c), "破旧的可爱的" + name);
  c.warm = 500;
  EXPECT_EQ(get_clothing_name(c), "破旧的保暖的" + name);
  Clothing plain;
  plain.sweet = 5;
  plain.sexy = 12;
  plain.warm = 1234;
  // Numbers are right-aligned to four places, so 5 gets three spaces and 1234 gets none.
  EXPECT_EQ(get_clothing_value_text(plain), "|可爱:   5|性感:  12|帅气:   0|清新:   0|典雅:   0|清洁:   0|保暖:1234|");
}

TEST_F(ShippedClothing, SuitsDressEachSlotOnceAndTheShopStocksOnePerCharacter) {
  seed_rng(4);
  const auto suit = creator_suit(0, 1);
  const auto& templates = game_data().config_clothing_suit_data.at(0).at(1);
  // Templates of one suit may share a slot, so the suit is measured against distinct slots and not
  // against the number of templates.
  OrderedSet<int> slots;
  for (int tem : templates) slots.insert(game_data().config_clothing_tem.at(tem).clothing_type);
  ASSERT_EQ(suit.size(), slots.size());
  for (const auto& [slot, garment] : suit) {
    EXPECT_EQ(garment.wear, slot);
    EXPECT_TRUE(templates.count(garment.tem_id));
  }
  // An unknown key at either level yields an empty suit, not an exception.
  EXPECT_TRUE(creator_suit(0, 7).empty());
  EXPECT_TRUE(creator_suit(42, 0).empty());

  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  for (int id = 0; id < 7; ++id) character_data(world)[id] = Character{};
  // Stocking must clear what was there before: if this entry survived, the total would be 8
  // instead of 7.
  clothing_shop(world)[999]["stale"] = Clothing{};
  init_clothing_shop_data(world);
  std::size_t stocked = 0;
  for (const auto& [tem, items] : clothing_shop(world)) {
    EXPECT_TRUE(game_data().config_clothing_tem.count(tem));
    for (const auto& [uid, garment] : items) {
      EXPECT_EQ(uid, garment.uid);
      EXPECT_EQ(garment.tem_id, tem);
      ++stocked;
    }
  }
  EXPECT_EQ(stocked, 7u);
}

}  // namespace
}  // namespace velmora
