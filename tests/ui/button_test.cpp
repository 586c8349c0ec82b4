/*
 * Checks how the button kinds fit a caption to a width, which width they report, and how drawing
 * ties a return text to an action. Drawing prints the caption as a command and enters the action
 * in cmd_map(), from where the test runs it.
 */
#include "ui/button.h"

#include "core/commands.h"
#include "ui_test.h"

namespace velmora::test {
namespace {

using ButtonTest = UiTest;

TEST_F(ButtonTest, CaptionsAreCutPaddedOrCentredByKind) {
  struct Case {
    const char* name;
    std::unique_ptr<Drawable> button;
    std::string caption;
  };
  auto button = [](std::string text, int width) {
    auto b = std::make_unique<Button>(std::move(text), "1");
    b->set_width(width);
    return b;
  };
  // "ab" centred in 5 has 3 spare columns: two go left, one right. Only the centred kind prints a
  // too wide caption whole.
  Case cases[] = {
      {"button cut", button("abcdefgh", 6), "abc~"},
      {"button exact", button("abcdefgh", 8), "abcdefgh"},
      {"button not padded", button("abcdefgh", 20), "abcdefgh"},
      {"button wide characters cut", button("一二三四五", 7), "一~"},
      {"button never given a width", button("abc", 0), ""},
      {"left padded", std::make_unique<LeftButton>("abc", "1", 10), "abc       "},
      {"left cut", std::make_unique<LeftButton>("abcdefghijkl", "1", 10), "abcdefg~"},
      {"centre", std::make_unique<CenterButton>("[NSFW]", "1", 8), " [NSFW] "},
      {"centre odd", std::make_unique<CenterButton>("ab", "1", 5), "  ab "},
      {"centre too wide", std::make_unique<CenterButton>("abcdefghij", "1", 8), "abcdefghij"},
  };
  for (auto& c : cases) {
    c.button->draw();
    auto out = printed();
    // Checked for the empty caption too: a button of width 0 still prints its command.
    ASSERT_EQ(out.commands, std::vector<std::string>{"1"}) << c.name;
    EXPECT_EQ(out.text, c.caption) << c.name;
  }
}

TEST_F(ButtonTest, AButtonReportsItsFullTextWidth) {
  Button button("abcdefgh", "1");
  button.set_width(6);
  // set_width limits what is drawn, not what width() reports; the other two kinds report the width
  // they were given.
  EXPECT_EQ(button.width(), 8);
  EXPECT_EQ(CenterButton("ab", "1", 8).width(), 8);
  EXPECT_EQ(LeftButton("abcdefghijkl", "1", 10).width(), 10);
}

TEST_F(ButtonTest, DrawingBindsTheReturnTextToTheActionWithTheStyles) {
  int runs = 0;
  Button button("go", "返回", "onbutton", "standard", [&] { ++runs; });
  button.set_width(10);
  button.draw();
  auto out = printed();
  const ContentItem* command = out.command("返回");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->normal_style, StyleList("onbutton"));
  EXPECT_EQ(command->on_style, StyleList("standard"));
  ASSERT_TRUE(cmd_map().contains("返回"));
  // The count reaches 1 only through this call, so drawing must not run the action itself.
  cmd_map().at("返回")();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace velmora::test
