/*
 * Checks rules and title lines by their exact printed text, and the styles of their parts. Widths
 * are display columns, in which a Chinese character takes two.
 */
#include "ui/line_draw.h"

#include "core/text.h"
#include "ui/text_draw.h"
#include "ui_test.h"

namespace velmora::test {
namespace {

using LineDrawTest = UiTest;

// "-.-" takes 3 columns, so 10 hold three copies and one column stays unused.
TEST_F(LineDrawTest, ARuleRepeatsItsTextAsOftenAsItFitsWhole) {
  LineDraw("=", 5).draw();
  EXPECT_EQ(printed().text, "=====\n");
  LineDraw("-.-", 10).draw();
  EXPECT_EQ(printed().text, "-.--.--.-\n");
  LineDraw("口", 5).draw();
  EXPECT_EQ(printed().text, "口口\n");
}

TEST_F(LineDrawTest, ARuleWithoutWidthIsRefused) {
  // Neither text has a column to fill the line with.
  EXPECT_THROW(LineDraw("", 10).draw(), std::logic_error);
  EXPECT_THROW(LineDraw("\n", 10).draw(), std::logic_error);
}

TEST_F(LineDrawTest, ATitleLineSitsBetweenFramesAndRulesOverTheWholeWidth) {
  TitleLineDraw("游戏设置", 120).draw();
  auto out = printed();
  // The title with its blanks takes 10 columns and the two frames 4, leaving 106 of 120, or 53 for
  // each rule.
  const std::string rule(53, '=');
  EXPECT_EQ(out.text, rule + "口 游戏设置 口" + rule + "\n");
  EXPECT_EQ(get_text_index(out.lines()[0]), 120);
  ASSERT_NE(out.item(" 游戏设置 "), nullptr);
  EXPECT_EQ(out.item(" 游戏设置 ")->style, StyleList("littletitle"));
  EXPECT_EQ(out.item("口")->style, StyleList("littletitle"));
}

TEST_F(LineDrawTest, ATitleWiderThanTheLineLeavesNoRoomForRules) {
  // The frames report no width then, but still print.
  TitleLineDraw("abcdefghij", 8).draw();
  EXPECT_EQ(printed().text, "口 abcdefghij 口\n");
}

TEST_F(LineDrawTest, ALittleTitleEndsAQuarterOfTheWayAlong) {
  // A quarter of 20 is 5: three rule signs, then "ab", then 15 more signs.
  LittleTitleLineDraw("ab", 20).draw();
  auto out = printed();
  EXPECT_EQ(out.text, "===ab===============\n");
  EXPECT_EQ(out.item("ab")->style, StyleList("sontitle"));

  // Eight columns already pass the quarter, so no rule precedes the title and 12 signs follow.
  LittleTitleLineDraw no_feed("abcdefgh", 20, "-");
  no_feed.line_feed = false;
  no_feed.draw();
  EXPECT_EQ(printed().text, "abcdefgh------------");
}

}  // namespace
}  // namespace velmora::test
