/*
 * Checks the clothing page and the changing room through the text they show and the input they
 * accept. The page tests draw a panel directly and read the captured display, while the
 * changing-room tests run the screen function inside a driver that sends keys and clicks. Garments
 * are kept per slot in clothing, and put_on names the worn one by its uid, so the tests act on the
 * screen and then look at put_on.
 */
#include <gtest/gtest.h>

#include "character/character_world_fixture.h"
#include "character/clothing.h"
#include "character/clothing_panel.h"
#include "core/character_record.h"
#include "core/config.h"
#include "core/rng.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "support/display_capture.h"
#include "support/fresh_process.h"
#include "support/screen_driver.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

class ClothingPage : public ::testing::Test {
 protected:
  void SetUp() override {
    config_normal().text_width = 120;
    seed_rng(31);
    for (int id : {0, 5}) {
      Character c;
      c.cid = id;
      // Fills the wardrobe but wears nothing: the changing-room test finds no garment marked as
      // worn at first.
      for (const auto& [slot, garment] : creator_suit(0, 0)) add_clothing_to_character(c, garment);
      character_data(world_)[id] = c;
    }
  }
  test::FreshProcessState fresh_;
  test::ShippedTables tables_;
  OwnedWorld owned_world_ = make_world();
  // Must stay declared after owned_world_, since members are initialised in declaration order and
  // this one dereferences it.
  Cache& world_ = *owned_world_;
};

// Taking a garment off keeps the slot's entry, so at(1) still succeeds. Choosing b while a is worn
// swaps them in one step, without taking a off first.
TEST(ToggleClothing, TakesOffTheWornGarmentAndPutsOnAnyOther) {
  Character c;
  toggle_put_on(c, 1, "a");
  EXPECT_EQ(c.put_on.at(1), "a");
  toggle_put_on(c, 1, "a");
  EXPECT_EQ(c.put_on.at(1), "");
  toggle_put_on(c, 1, "a");
  toggle_put_on(c, 1, "b");
  EXPECT_EQ(c.put_on.at(1), "b");
}

TEST_F(ClothingPage, ShowsWornGarmentsAsButtonsAndEmptySlotsByWhoIsLooking) {
  Character& other = character_data(world_).at(5);
  const auto& upper = other.clothing.at(1);
  const Clothing& shirt = upper.begin()->second;
  other.put_on[1] = shirt.uid;
  SeeCharacterPutOnClothingListPanel panel(world_, 5, 120);
  panel.draw();
  auto page = test::drain_display();
  EXPECT_NE(page.text.find("人物服装"), std::string::npos);
  EXPECT_NE(page.text.find("[0] " + get_clothing_name(shirt)), std::string::npos) << page.text;
  EXPECT_NE(page.text.find(get_clothing_value_text(shirt)), std::string::npos);
  EXPECT_EQ(panel.return_list, std::vector<std::string>{"0"});  // nothing to press on empty slots
  const std::size_t slots = game_data().config_clothing_type.size();
  std::size_t empty = 0;
  for (std::size_t at = page.text.find("未穿戴"); at != std::string::npos; at = page.text.find("未穿戴", at + 1))
    ++empty;
  // The shirt fills one slot, so the marker must appear once for each remaining slot.
  EXPECT_EQ(empty, slots - 1);

  SeeCharacterPutOnClothingListPanel own(world_, 0, 120);
  own.draw();
  auto mine = test::drain_display();
  EXPECT_EQ(own.return_list.size(), slots);  // every empty slot opens the changing room
  // Character 0 wears nothing, so even the first button belongs to an empty slot.
  EXPECT_NE(mine.text.find("[0] 未穿戴"), std::string::npos);
}

TEST_F(ClothingPage, TheChangingRoomPutsOnAndTakesOffTheChosenGarment) {
  Character& player = character_data(world_).at(0);
  add_clothing_to_character(player, creator_clothing(0));  // a second upper garment
  ASSERT_EQ(player.clothing.at(1).size(), 2u);
  // The room numbers garments in the container's order, so button 0 must act on this one.
  const std::string first = player.clothing.at(1).begin()->first;
  test::ScreenDriver room([this] { see_wear_clothing_list(world_, 1, 120); });
  const std::string listing = room.output().text;
  EXPECT_NE(listing.find("更衣室"), std::string::npos);
  EXPECT_NE(listing.find("[1] "), std::string::npos);
  EXPECT_EQ(listing.find("(已穿戴)"), std::string::npos);
  ASSERT_TRUE(room.send("0"));  // its description, then a wait
  ASSERT_TRUE(room.click());
  EXPECT_EQ(player.put_on.at(1), first);
  EXPECT_NE(room.output().text.find("(已穿戴)"), std::string::npos);
  ASSERT_TRUE(room.send("0"));
  ASSERT_TRUE(room.click());
  EXPECT_EQ(player.put_on.at(1), "");
  ASSERT_TRUE(room.send("返回"));
  EXPECT_TRUE(room.finished());
}

// The suit brings nothing for slot 3. One click ends the screen here, with no need to choose the
// return entry.
TEST_F(ClothingPage, AnEmptyChangingRoomSaysSoAndReturns) {
  test::ScreenDriver room([this] { see_wear_clothing_list(world_, 3, 120); });
  EXPECT_NE(room.output().text.find("空无一物"), std::string::npos);
  ASSERT_TRUE(room.click());
  EXPECT_TRUE(room.finished());
}

}  // namespace
}  // namespace velmora
