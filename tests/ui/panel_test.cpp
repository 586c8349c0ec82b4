/*
 * Checks panels that arrange texts and buttons in rows or columns, by their printed text, the
 * commands they offer and the answers they report. set() lays the parts out and draw() prints
 * them. Panels that wait for input run inside a ScreenDriver, which lets the test send text or a
 * click and look at the output in between. The answers reported and the commands printed are
 * compared separately, since some panels let them differ.
 */
#include <thread>

#include "core/commands.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "support/screen_driver.h"
#include "ui/button_panel.h"
#include "ui/text_panel.h"
#include "ui_test.h"

namespace velmora::test {
namespace {

using PanelTest = UiTest;

// Collects the cell widths row by row, not the widths the texts report. Every item must be a
// NormalDraw, as the static_cast does not check it.
std::vector<int> widths(const std::vector<DrawList>& rows) {
  std::vector<int> result;
  for (const auto& row : rows)
    for (const auto& item : row) result.push_back(static_cast<const NormalDraw&>(*item).max_width());
  return result;
}

TEST_F(PanelTest, AMessageWithNumberedChoicesReturnsTheBareTexts) {
  // Replaces the 120 columns set by the fixture.
  config_normal().text_width = 20;
  OneMessageAndSingleColumnButton menu;
  menu.set({"开始游戏", "读取存档", "游戏设置"}, "选择", 0);
  menu.draw();
  auto out = printed();
  EXPECT_EQ(out.text, "选择\n[000]开始游戏\n[001]读取存档\n[002]游戏设置\n");
  EXPECT_EQ(out.commands, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(menu.returns(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(menu.return_list.at("1"), "读取存档");

  // A second set() drops the answers "0" to "2" and numbers from 7.
  menu.set({"a", "b"}, "", 7);
  EXPECT_EQ(menu.returns(), (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(menu.return_list.at("8"), "b");
}

TEST_F(PanelTest, ASingleColumnShowsButtonsUpToMaxHeightButAnswersForAll) {
  SingleColumnButton column;
  column.set_width(10);
  // A limit of 1 still shows two buttons; the third is not drawn but stays in return_list.
  column.max_height = 1;
  column.set({"one", "three", "five"}, {"1", "3", "5"});
  EXPECT_EQ(column.height(), 2);
  EXPECT_EQ(column.width(), 5);
  EXPECT_EQ(column.return_list.size(), 3u);
  column.draw();
  EXPECT_EQ(printed().text, "one\nthree\n");
}

TEST_F(PanelTest, AskingForANameRefusesTextsWiderThanTheLimit) {
  std::string answer;
  {
    // The lambda writes `answer` by reference, so the string is declared outside the block and
    // read after it.
    ScreenDriver screen([&] {
      AskForOneMessage ask;
      ask.set("名字？", 10);
      answer = ask.draw();
    });
    EXPECT_EQ(screen.output().text, "名字？");
    // Six characters take 12 columns, over the limit of 10; five take exactly 10 and are accepted.
    ASSERT_TRUE(screen.send("一二三四五六"));
    EXPECT_EQ(screen.output().text,
              "\n一二三四五六\n输入的字符超长，最大10个英文字符，请重试。\n名字？");
    ASSERT_TRUE(screen.send("一二三四五"));
    EXPECT_TRUE(screen.finished());
  }
  EXPECT_EQ(answer, "一二三四五");
}

TEST_F(PanelTest, ATitleWithRightAlignedNotes) {
  TitleAndRightInfoListPanel panel;
  // "T" leaves 9 of 10 columns, five to the left and four to the right; the notes are padded on
  // the left only.
  panel.set("T", {"ab", "abcdefghi"}, 10);
  panel.draw();
  EXPECT_EQ(printed().text,
            "==========\n\n     T    \n        ab\n abcdefghi\n==========\n\n");
}

TEST_F(PanelTest, LeftTextListsFillEachRowExactly) {
  LeftDrawTextListPanel panel;
  // 100 / 3 is 33, and the last cell of a row takes what is left: 34 after two cells, 67 after
  // one.
  panel.set({"a", "b", "c", "d", "e"}, 100, 3);
  EXPECT_EQ(widths(panel.draw_list), (std::vector<int>{33, 33, 34, 33, 67}));

  CenterDrawTextListPanel centred;
  // The centred list drops the remainder instead: each cell is 10 / 3 = 3, even in the short row.
  centred.set({"a", "b", "c", "d"}, 10, 3);
  EXPECT_EQ(widths(centred.draw_list), (std::vector<int>{3, 3, 3, 3}));
  centred.draw();
  EXPECT_EQ(printed().text, " a  b  c \n d \n");
}

TEST_F(PanelTest, AWaitingTextListReportsItsTextsAndWaitsAfterPrinting) {
  LeftDrawTextListWaitPanel panel;
  panel.set({"abc", "de"}, 10, 2);
  // 3 + 2, although the two cells fill 10 columns.
  EXPECT_EQ(panel.width(), 5);  // each text reports its own width, not its cell
  {
    ScreenDriver screen([&] { panel.draw(); });
    EXPECT_EQ(screen.output().text, "abc  de   \n");
    ASSERT_TRUE(screen.click());
    EXPECT_TRUE(screen.finished());
  }
  // Without this flag the direct call below would wait for a click that nobody sends.
  window_input(cache()).wframe_mouse.w_frame_skip_wait_mouse = 1;
  panel.draw();  // returns without an order
  EXPECT_EQ(printed().text, "abc  de   \n");
}

TEST_F(PanelTest, VerticalColumnsPrintSideBySideKeepingPlaceForShortColumns) {
  VerticalDrawTextListGroup group(8);
  group.draw_list.resize(2);
  group.draw_list[0].push_back(std::make_unique<LeftDraw>("a1", 4));
  group.draw_list[0].push_back(std::make_unique<LeftDraw>("a2", 4));
  // The second column has no second entry; four blanks hold its place.
  group.draw_list[1].push_back(std::make_unique<LeftDraw>("b1", 4));
  group.draw();
  EXPECT_EQ(printed().text, "a1  b1  \na2      \n");
}

TEST_F(PanelTest, DrawTextListRowsHoldTheGivenObjects) {
  DrawList items;
  for (const char* text : {"x", "y", "z"}) items.push_back(std::make_unique<NormalDraw>(text, 1));
  DrawTextListPanel panel;
  // The panel takes over the objects, so `items` is not used again.
  panel.set(std::move(items), 10, 2);
  panel.draw();
  EXPECT_EQ(printed().text, "xy\nz\n");
}

TEST_F(PanelTest, ClearingTheScreenScrollsFiftyLines) {
  ClearScreenPanel().draw();
  EXPECT_EQ(printed().text, std::string(50, '\n'));
}

TEST_F(PanelTest, ATabBarShowsTheCurrentTabUnclickableInTheHoverLook) {
  std::vector<std::string> chosen;
  CenterDrawButtonListPanel tabs;
  tabs.set({"食物", "饮料", "衣服"}, {"food", "drink", "clothes"}, 20, 2, "饮料",
           [&](const std::string& r) { chosen.push_back(r); });
  tabs.draw();
  auto out = printed();
  // Two cells of 10 in the first row, one cell of 20 in the short last row.
  EXPECT_EQ(out.text, "   食物      饮料   \n        衣服        \n");
  // The current tab is missing here but still listed in return_list.
  EXPECT_EQ(out.commands, (std::vector<std::string>{"food", "clothes"}));
  EXPECT_EQ(out.item("   饮料   ")->style, StyleList("onbutton"));
  EXPECT_EQ(tabs.return_list, (std::vector<std::string>{"food", "drink", "clothes"}));
  cmd_map().at("clothes")();
  EXPECT_EQ(chosen, std::vector<std::string>{"clothes"});
}

TEST_F(PanelTest, IdButtonsCountEveryEntryButReturnOnlyTheClickableOnes) {
  std::vector<int> chosen;
  LeftDrawIDButtonListPanel panel;
  // "bb" uses up id 6 without offering it, so "cc" is 7. Its argument is 70, the third one,
  // because arguments follow the entries and not the clickable buttons.
  panel.set({"aa", "bb", "cc"}, 5, 24, 2, "bb", [&](int arg) { chosen.push_back(arg); },
            std::vector<int>{50, 60, 70});
  panel.draw();
  auto out = printed();
  EXPECT_EQ(out.text, "[005]aa     [006]bb     \n[007]cc" + std::string(17, ' ') + "\n");
  EXPECT_EQ(out.commands, (std::vector<std::string>{"5", "7"}));
  EXPECT_EQ(panel.return_list, (std::vector<std::string>{"5", "7"}));
  cmd_map().at("7")();
  EXPECT_EQ(chosen, std::vector<int>{70});

  // A new list replaces the old answers: ids no longer shown cannot be chosen.
  panel.set({"dd"}, 0, 24, 2);
  EXPECT_EQ(panel.return_list, std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace velmora::test
