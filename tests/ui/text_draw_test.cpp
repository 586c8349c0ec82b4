/*
 * Checks the text pieces that panels are built from: how each aligns its text, which width it
 * reports, how it compares with another and when it waits. The reported width can be smaller than
 * what is printed, and several tests pin that difference down. Pieces that wait run inside a
 * ScreenDriver, or directly once the skip flag is set.
 */
#include "ui/text_draw.h"

#include <thread>

#include "core/window_input.h"
#include "core/world_tables.h"
#include "support/screen_driver.h"
#include "ui/button.h"
#include "ui/line_draw.h"
#include "ui_test.h"

namespace velmora::test {
namespace {

using TextDrawTest = UiTest;

// The width caps the report, not the text: nine letters print although 5 is reported.
TEST_F(TextDrawTest, ANormalDrawReportsAtMostItsWidthButPrintsEverything) {
  NormalDraw draw("abcdefghi", 5);
  EXPECT_EQ(draw.width(), 5);
  draw.draw();
  EXPECT_EQ(printed().text, "abcdefghi");
  EXPECT_EQ(NormalDraw("ab", 5).width(), 2);
  EXPECT_EQ(NormalDraw("ab", 0).width(), 0);
}

TEST_F(TextDrawTest, AlignedTextsFillTheirWidth) {
  struct Case {
    const char* name;
    std::unique_ptr<NormalDraw> draw;
    std::string expected;
  };
  // With 3 spare columns the centred "ab" gets two on the left. Right alignment puts at least one
  // blank in front, even when the text fills or exceeds the width.
  Case cases[] = {
      {"centre, odd space left", std::make_unique<CenterDraw>("ab", 5), "  ab "},
      {"centre, too wide", std::make_unique<CenterDraw>("abcdefg", 5), "abcdefg"},
      {"left", std::make_unique<LeftDraw>("中文", 7), "中文   "},
      {"right, narrow text", std::make_unique<RightDraw>("abc", 10), "       abc"},
      {"right, nearly full", std::make_unique<RightDraw>("abcdefghi", 10), " abcdefghi"},
      {"right, full", std::make_unique<RightDraw>("abcdefghij", 10), " abcdefghij"},
      {"right, too wide", std::make_unique<RightDraw>("abcdefghijkl", 10), " abcdefghijkl"},
  };
  for (auto& c : cases) {
    c.draw->draw();
    EXPECT_EQ(printed().text, c.expected) << c.name;
  }
}

TEST_F(TextDrawTest, ExperienceGradesChangeAtTheirThresholds) {
  // Each threshold belongs to the higher grade: 199 is still E, 200 is D.
  const std::vector<std::tuple<double, std::string, std::string>> cases = {
      {0, "G", "levelg"},     {49, "G", "levelg"},    {50, "F", "levelf"},
      {199, "E", "levele"},   {200, "D", "leveld"},   {999, "C", "levelc"},
      {1000, "B", "levelb"},  {4999, "A", "levela"},  {9999, "S", "levels"},
      {10000, "EX", "levelex"}, {1e9, "EX", "levelex"}};
  for (const auto& [experience, grade, style] : cases) {
    ExpLevelDraw draw(experience);
    EXPECT_EQ(draw.text, grade) << experience;
    EXPECT_EQ(draw.width(), static_cast<int>(grade.size())) << experience;
    draw.draw();
    auto out = printed();
    // Stops the test before the indexing below if nothing was printed.
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].content[0].style, StyleList(style)) << experience;
  }
}

TEST_F(TextDrawTest, AMergedGroupIsCentredByTheReportedWidths) {
  // The parts report 2 + 4 = 6, leaving 5 of 11: three blanks left, two right. The printed line is
  // therefore 13 columns, wider than the group.
  CenterMergeDraw merge(11);
  merge.draw_list.push_back(std::make_unique<NormalDraw>("ab", 2));
  // Reports 4 columns but prints 6: only the reported width enters the centring.
  merge.draw_list.push_back(std::make_unique<NormalDraw>("cdefgh", 4));
  EXPECT_EQ(merge.width(), 11);
  merge.draw();
  EXPECT_EQ(printed().text, "   abcdefgh  ");

  // A group wider than its space gets no blanks and is not cut.
  CenterMergeDraw too_narrow(3);
  too_narrow.draw_list.push_back(std::make_unique<NormalDraw>("abcd", 4));
  too_narrow.draw();
  EXPECT_EQ(printed().text, "abcd");
}

TEST_F(TextDrawTest, WidestFirstComparisons) {
  // Both have the same cell of 9, so the texts decide; the empty groups below differ only in their
  // given widths.
  EXPECT_TRUE(CenterDraw("abcde", 9) > CenterDraw("abc", 9));
  EXPECT_FALSE(CenterDraw("abc", 9) > CenterDraw("abcde", 9));
  EXPECT_TRUE(CenterMergeDraw(9) > CenterMergeDraw(5));
  Button narrow("ab", "1"), wide("abcd", "2");
  EXPECT_TRUE(narrow < wide);
}

TEST_F(TextDrawTest, AWaitDrawWaitsForAClickUnlessWaitsAreSkipped) {
  {
    ScreenDriver screen([] { WaitDraw("hello", 10).draw(); });
    EXPECT_FALSE(screen.finished());
    EXPECT_EQ(screen.output().text, "hello");
    ASSERT_TRUE(screen.click());
    EXPECT_TRUE(screen.finished());
  }
  // Lets the next draw run on the test's own thread with nobody to click.
  window_input(cache()).wframe_mouse.w_frame_skip_wait_mouse = 1;
  WaitDraw("again", 10).draw();  // returns at once
  EXPECT_EQ(printed().text, "again");
}

TEST_F(TextDrawTest, ALineFeedWaitDrawSplitsOnEscapedBreaksAndWaitsPerLine) {
  // The escaped break splits; a real line feed stays inside its line.
  ScreenDriver screen([] { LineFeedWaitDraw("first\\nsecond\nstill second", 40).draw(); });
  // The line feed after "first" is printed only once the input has arrived, so it opens the next
  // output.
  EXPECT_EQ(screen.output().text, "first");
  ASSERT_TRUE(screen.send(""));
  EXPECT_EQ(screen.output().text, "\nsecond\nstill second");
  EXPECT_FALSE(screen.finished());
  // One input per line: the second also ends the drawing.
  ASSERT_TRUE(screen.send(""));
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(screen.output().text, "\n");
}

TEST_F(TextDrawTest, ALineFeedWaitDrawCutsLongLinesAndPausesWhenSkipping) {
  window_input(cache()).wframe_mouse.w_frame_skip_wait_mouse = 1;
  // The first line is cut to "abc~", the second fits in 6 columns, and neither needs input.
  LineFeedWaitDraw("abcdefgh\\nabc", 6).draw();
  EXPECT_EQ(printed().text, "abc~\nabc\n");
}

}  // namespace
}  // namespace velmora::test
