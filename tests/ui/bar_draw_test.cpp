/*
 * Checks how a value and its maximum become a row of cell images, and how an info bar places a
 * label and a number around such a row. Each test sets a bar by its table id, draws it and
 * compares what printed() collected. The table comes from UiTest, except in the last test, which
 * loads the shipped one.
 */
#include "ui/bar_draw.h"

#include "data/game_data.h"

#include "support/build_paths.h"
#include "ui_test.h"

namespace velmora::test {
namespace {

using BarDrawTest = UiTest;

// Both counts must not be negative: the cast to size_t would turn -1 into a huge length.
std::vector<std::string> cells(int full, const std::string& full_name, int empty,
                               const std::string& empty_name) {
  std::vector<std::string> result(static_cast<std::size_t>(full), full_name);
  result.insert(result.end(), static_cast<std::size_t>(empty), empty_name);
  return result;
}

TEST_F(BarDrawTest, FilledCellsFollowTheRatioCutDown) {
  struct Case {
    const char* name;
    int width;
    double max_value, value;
    int full, empty;
  };
  // 35 of 100 over 10 cells is 3.5, cut to 3 full and 7 empty. 150 of 100 gives 15 images, more
  // than the 10 cells asked for.
  const Case cases[] = {
      {"a third and a bit", 10, 100, 35, 3, 7},
      {"over the maximum", 10, 100, 150, 15, 0},
      {"full", 10, 100, 100, 10, 0},
      {"nothing", 10, 100, 0, 0, 10},
      {"one cell is always empty", 1, 100, 100, 0, 1},
      {"maximum of zero shows empty", 4, 0, 5, 0, 4},
      {"negative value shows empty", 4, 100, -20, 0, 4},
  };
  for (const auto& c : cases) {
    BarDraw bar(c.width);
    bar.set("HitPointbar", c.max_value, c.value);
    EXPECT_EQ(bar.width(), c.width) << c.name;
    bar.draw();
    EXPECT_EQ(printed().images, cells(c.full, "hp_full", c.empty, "hp_empty")) << c.name;
  }
}

TEST_F(BarDrawTest, CellsTakeTheColumnsOfTheirBarAndAZeroWidthBarStaysEmpty) {
  BarDraw bar(3);
  bar.set("WideBar", 3, 1);
  ASSERT_EQ(bar.draw_list.size(), 3u);
  // The constructor's 3 counts cells; each cell reports the 2 columns from the WideBar row.
  EXPECT_EQ(bar.draw_list[0].width(), 2);

  BarDraw unset;
  unset.set("HitPointbar", 10, 5);
  EXPECT_TRUE(unset.draw_list.empty());
}

TEST_F(BarDrawTest, AnUnknownBarIsAProgrammingError) {
  BarDraw bar(5);
  EXPECT_THROW(bar.set("NoSuchBar", 10, 5), std::logic_error);
}

TEST_F(BarDrawTest, AnInfoBarLaysOutLabelBarAndValueInsideItsScale) {
  InfoBarDraw info(40, 0.8);
  // 40 * 0.8 leaves 32 columns for the content, so 4 blanks stand on either side. The bar gets 32
  // - 5 - 9 = 18 cells, and half of them are full.
  info.set("HitPointbar", 100, 50, "体力");
  // 32 columns: label and value take at most 10 each, the bar the rest, centred in 40.
  ASSERT_EQ(info.draw_list.size(), 5u);
  EXPECT_EQ(info.draw_list[1]->width(), 5);   // "体力["
  EXPECT_EQ(info.draw_list[3]->width(), 9);  // "](50/100)"
  EXPECT_EQ(info.draw_list[2]->width(), 32 - 5 - 9);
  info.draw();
  auto out = printed();
  EXPECT_EQ(out.text, "    体力[](50/100)    ");
  EXPECT_EQ(out.images, cells(9, "hp_full", 9, "hp_empty"));
}

TEST(BarNumbers, WholeValuesPrintWithoutDecimals) {
  EXPECT_EQ(number_text(100), "100");
  EXPECT_EQ(number_text(-3), "-3");
  EXPECT_EQ(number_text(2.5), "2.5");
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(BarDrawTest, TheShippedBarTableHasTheBarsOfTheCharacterPanel) {
  // Replaces the table that SetUp installed.
  init_game_data(std::string(VELMORA_SOURCE_DIR) + "/data/data.json");
  for (const char* id : {"HitPointbar", "ManaPointbar"}) {
    BarDraw bar(4);
    bar.set(id, 4, 2);
    EXPECT_EQ(bar.draw_list.size(), 4u) << id;
  }
}

}  // namespace
}  // namespace velmora::test
