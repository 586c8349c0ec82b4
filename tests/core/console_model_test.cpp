/*
 * Drives ConsoleModel without a window: display messages go in through apply, and keys, clicks and
 * pointer moves through its input methods. Effects show up in three places: the calls recorded by
 * the view, the orders handed to the callback, and the WindowInput shared with the model. The
 * model keeps its own runs of text and a map from command number to tag, so its state can be
 * compared with what the view was told.
 */
#include "core/console_model.h"
#include "core/world_tables.h"

#include <gtest/gtest.h>

#include "core/window_input.h"

namespace velmora {
namespace {

DisplayMessage text_message(const std::string& text, StyleList style = "standard") {
  DisplayMessage message;
  // A text item carries its style in the third field. A command leaves that empty and fills the
  // last three with its number, its normal style and its style under the pointer.
  message.content.push_back({ContentItem::Type::text, text, style, {}, {}, {}});
  return message;
}

DisplayMessage command_message(const std::string& caption, const std::string& number) {
  DisplayMessage message;
  message.content.push_back(
      {ContentItem::Type::cmd, caption, {}, number, StyleList("standard"), StyleList("onbutton")});
  return message;
}

// Records what the model asks a view to do.
struct RecordingView : ConsoleView {
  std::vector<std::string> events;
  void clear_text() override { events.push_back("clear"); }
  void append_text(const std::string& text, const StyleList&, int tag) override {
    // Tag 0 marks plain text, so a non-zero tag is what makes the text a command.
    events.push_back("text:" + text + (tag ? "#cmd" : ""));
  }
  void command_to_plain(int tag) override { events.push_back("plain:" + std::to_string(tag)); }
  void restyle_command(int, const StyleList& remove, const StyleList& add) override {
    // front() needs a non-empty list, so commands in these tests must carry both styles.
    events.push_back("restyle:" + remove.front() + "->" + add.front());
  }
  void trim_lines(int count) override { events.push_back("trim:" + std::to_string(count)); }
  void show_input(const std::string& text) override { events.push_back("input:" + text); }
  void progress_line(const std::string& old_text, const std::string& text, const StyleList&) override {
    events.push_back("progress:" + old_text + "->" + text);
  }
  void show_wait_mark(const std::string& mark, const StyleList& styles) override {
    events.push_back("mark:" + mark + "/" + styles.front());
  }
  void hide_wait_mark(const std::string& mark) override { events.push_back("unmark:" + mark); }
};

// An empty mark is a message too: it ends the wait, whereas an unset wait_mark says nothing about
// one.
DisplayMessage wait_message(const std::string& mark) {
  DisplayMessage message;
  message.wait_mark = mark;
  return message;
}

class ConsoleModelTest : public testing::Test {
 protected:
  // The model holds on to world and its callback writes to orders, so both are declared before it:
  // members are built in this order and destroyed in reverse.
  WindowInput world;  // all a view is given of the world state
  std::vector<std::string> orders;
  RecordingView view;
  ConsoleModel model{world, [this](std::string order) { orders.push_back(order); }, 50};
  void SetUp() override { model.set_view(&view); }
};

TEST_F(ConsoleModelTest, ANumberPrintedTwiceKeepsOnlyTheLaterCaptionClickable) {
  model.apply(command_message("[000] first", "0"));
  const int first_tag = model.commands().at("0");
  model.apply(command_message("[000] second", "0"));
  EXPECT_NE(model.commands().at("0"), first_tag);
  // Printing the number again turns the first run into plain text with tag 0, and the map now
  // points to the second run.
  EXPECT_EQ(model.runs()[0].tag, 0);
  EXPECT_EQ(model.runs()[0].styles, StyleList("standard"));
  // The old tag no longer belongs to a command, so the click sends the input line, which is empty.
  model.left_click(first_tag);
  EXPECT_EQ(orders, std::vector<std::string>{""}) << "the dead caption acts as empty space";
}

TEST_F(ConsoleModelTest, ClearingTurnsCommandsPlainAndDeletesText) {
  model.apply(command_message("go", "1"));
  DisplayMessage clear;
  clear.clear_cmd = true;
  model.apply(clear);
  EXPECT_TRUE(model.commands().empty());
  EXPECT_EQ(model.plain_text(), "");
  EXPECT_EQ(view.events.back(), "clear");
}

TEST_F(ConsoleModelTest, ScrollBackIsTrimmedToTheNewestLines) {
  ConsoleModel small(world, [](std::string) {}, 2);  // keeps up to 20 line feeds
  small.set_view(&view);
  small.apply(command_message("old command", "5"));
  for (int line = 1; line <= 20; ++line) small.apply(text_message("line " + std::to_string(line) + "\n"));
  EXPECT_EQ(small.line_feeds(), 20);
  small.apply(text_message("line 21\n"));
  // Everything before the start of line 10 goes: the oldest 9 line feeds.
  EXPECT_EQ(small.line_feeds(), 12);
  EXPECT_EQ(small.plain_text().rfind("line 10\n", 0), 0u);
  EXPECT_EQ(view.events.back(), "trim:9");
  EXPECT_FALSE(small.commands().count("5")) << "a trimmed command is forgotten";
}

TEST_F(ConsoleModelTest, TrimmingCutsInsideARunHoldingManyLines) {
  ConsoleModel small(world, [](std::string) {}, 2);
  std::string block;
  // All 21 lines arrive as one run, so dropping whole runs would lose everything; the cut has to
  // fall after the ninth line feed inside it. No view is set, so the model also has to trim
  // without one.
  for (int line = 1; line <= 21; ++line) block += std::to_string(line) + "\n";
  small.apply(text_message(block));
  EXPECT_EQ(small.plain_text().rfind("10\n", 0), 0u);
}

TEST_F(ConsoleModelTest, HistoryKeepsTheLastTwentyOneOrders) {
  for (int i = 1; i <= 25; ++i) {
    model.set_input("order " + std::to_string(i));
    model.send_input();
  }
  const auto history = world.input_cache.snapshot();
  // Of 25 orders the oldest four fall out, which leaves 5 to 25. The callback still received all
  // of them.
  ASSERT_EQ(history.size(), 21u);
  EXPECT_EQ(history.front(), "order 5");
  EXPECT_EQ(history.back(), "order 25");
  EXPECT_EQ(orders.size(), 25u);
  EXPECT_EQ(model.input(), "");
}

TEST_F(ConsoleModelTest, UpBrowsesBackToTheSecondOldestAndDownReturnsToEmpty) {
  for (const char* order : {"a", "b", "c", "d"}) {
    model.set_input(order);
    model.send_input();
  }
  struct Step {
    bool up;
    std::string shown;
    int position;
  };
  // Up starts at the number of entries and shows entries 3, 2, 1; entry 0 is never shown.
  const std::vector<Step> steps = {{true, "d", 3},  {true, "c", 2},  {true, "b", 1},
                                   {true, "b", 1},  {false, "c", 2}, {false, "d", 3},
                                   {false, "", 0}};
  for (const auto& step : steps) {
    step.up ? model.key_up() : model.key_down();
    EXPECT_EQ(model.input(), step.shown);
    EXPECT_EQ(world.input_position, step.position);
  }
}

TEST_F(ConsoleModelTest, UpWithAnEmptyHistoryChangesNothing) {
  model.set_input("typed");
  model.key_up();
  EXPECT_EQ(model.input(), "typed");
  EXPECT_EQ(world.input_position, 0);
}

TEST_F(ConsoleModelTest, ClicksFollowTheWaitAndPointerFlags) {
  model.apply(command_message("[003] go", "3"));
  const int tag = model.commands().at("3");

  model.set_input("typed");
  // mouse_leave_cmd is 0 while the pointer is over a command and 1 once it has left.
  model.pointer_enter(tag);
  EXPECT_EQ(world.wframe_mouse.mouse_leave_cmd, 0);
  model.left_click(tag);
  EXPECT_EQ(orders, std::vector<std::string>{"3"}) << "only the number is sent";
  model.pointer_leave(tag);
  EXPECT_EQ(world.wframe_mouse.mouse_leave_cmd, 1);

  // Emptied so that the order expected from the next click is known.
  model.set_input("");
  model.left_click(std::nullopt);
  EXPECT_EQ(orders.back(), "") << "a click on empty space sends the (empty) input line";

  // 0 stands for an open wait. The click then sets the flag to 1 to end the wait and sends no
  // order, so the count stays at 2.
  world.wframe_mouse.w_frame_up = 0;
  model.left_click(std::nullopt);
  EXPECT_EQ(orders.size(), 2u) << "a click during a wait sends nothing";
  EXPECT_EQ(world.wframe_mouse.w_frame_up, 1);

  model.right_click(std::nullopt);
  EXPECT_EQ(world.wframe_mouse.w_frame_skip_wait_mouse, 1);
}

TEST_F(ConsoleModelTest, HoverSwapsTheCommandsStyles) {
  model.apply(command_message("go", "1"));
  const int tag = model.commands().at("1");
  model.pointer_enter(tag);
  EXPECT_EQ(model.runs().back().styles, StyleList("onbutton"));
  model.pointer_leave(tag);
  EXPECT_EQ(model.runs().back().styles, StyleList("standard"));
  // Entering was recorded just before leaving, so it is the last event but one.
  EXPECT_EQ(view.events[view.events.size() - 2], "restyle:standard->onbutton");
  EXPECT_EQ(view.events.back(), "restyle:onbutton->standard");
}

TEST(PictureIds, DropEveryTrailingDotPAndG) {
  // Single characters are stripped from the end as long as they are a dot, p, n or g, not the
  // suffix as a whole: "sign.png" also loses the "gn" of its name. "moon.gif" ends in f and stays
  // whole.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"bar.png", "bar"}, {"sign.png", "si"}, {"nbar.png", "nbar"}, {"tbar", "tbar"},
      {"png.png", ""},    {"moon.gif", "moon.gif"}};
  for (const auto& [file, id] : cases) EXPECT_EQ(image_id_for_file(file), id) << file;
}

TEST_F(ConsoleModelTest, AProgressLineAdvancesInPlaceUntilSomethingElseIsPrinted) {
  DisplayMessage progress;
  model.apply(text_message("start\n"));
  for (const char* step : {"1/3", "2/3", "3/3"}) {
    // The same message is reused with a new step. The model replaces the text of the open line, so
    // no line feed is added between steps.
    progress.progress_line = step;
    model.apply(progress);
  }
  EXPECT_EQ(model.plain_text(), "start\n3/3");
  // Any other text closes the progress line, so the next one starts with an empty old text instead
  // of replacing "3/3".
  model.apply(text_message("\n"));
  progress.progress_line = "1/2\n";  // a line feed would break the line in two; it is dropped
  model.apply(progress);
  EXPECT_EQ(model.plain_text(), "start\n3/3\n1/2");
  EXPECT_EQ(view.events, (std::vector<std::string>{"text:start\n", "progress:->1/3", "progress:1/3->2/3",
                                                   "progress:2/3->3/3", "text:\n", "progress:->1/2"}));
  // One from "start" and one printed after "3/3"; the one inside "1/2\n" was dropped.
  EXPECT_EQ(model.line_feeds(), 2);
}

// The mark stands after the text while the game waits and goes before anything else is shown
// or when the wait ends; it is never part of the text a view keeps.
TEST_F(ConsoleModelTest, AWaitMarkStandsLastUntilTheWaitEndsOrMoreIsShown) {
  model.apply(text_message("刘可欣休息了一会儿。"));
  model.apply(wait_message("W"));
  EXPECT_EQ(model.wait_mark(), "W");
  model.apply(wait_message(""));
  EXPECT_FALSE(model.wait_mark());
  model.apply(text_message("\n"));
  model.apply(wait_message("W"));
  model.apply(text_message("next"));  // printed while the wait is open: the mark goes first
  model.apply(wait_message(""));      // and the end of the wait has nothing left to take
  // The list ends with "next": the last wait_message finds no mark and causes no event. The mark
  // is shown in the "notice" style.
  const std::vector<std::string> expected = {"text:刘可欣休息了一会儿。", "mark:W/notice", "unmark:W", "text:\n",
                                             "mark:W/notice", "unmark:W", "text:next"};
  EXPECT_EQ(view.events, expected);
  EXPECT_EQ(model.plain_text(), "刘可欣休息了一会儿。\nnext");
}

}  // namespace
}  // namespace velmora
