/*
 * Exercises order input across two threads: a std::async worker blocks in an askfor_ function
 * while the test thread posts orders through answer. The outcome comes back through the future,
 * and the printed text is read from the display queue. Both threads meet in process-wide state,
 * which the fixture resets before and after its tests.
 */
#include "core/commands.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "core/window_input.h"
#include "core/world_tables.h"
#include "process/process_wide.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

// Taking the messages empties the queue, so a second call returns what was printed since the
// first.
std::string printed_text() {
  std::string text;
  for (const auto& message : display_queue().take_all())
    for (const auto& item : message.content) text += item.text;
  return text;
}

class CommandsTest : public testing::Test {
 protected:
  void SetUp() override { reset_process_wide_state(); }
  void TearDown() override { reset_process_wide_state(); }

  // Posts an order once the logic side waits for input, and waits until it is handled.
  void answer(const std::string& order) {
    // Waiting before posting keeps an order from being put while the previous one is still being
    // handled. A timeout leaves this function before put_order runs.
    ASSERT_TRUE(wait_until_idle(5000));
    put_order(order);
  }
};

TEST(OrderDigits, DecimalOrdersLoseTheirLeadingZeros) {
  // One character that is not a decimal digit leaves the whole order alone, as in "1 " or "-1".
  // Full-width digits count as decimal, superscripts do not, and an all-zero order keeps one zero.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"007", "7"},        {"0", "0"},       {"000", "0"},         {"12", "12"},
      {"\uFF11\uFF12", "12"},                {"0\uFF17", "7"},     {"\u00B9\u00B2", "\u00B9\u00B2"},
      {"", ""},            {"a1", "a1"},     {"1 ", "1 "},         {"返回", "返回"},
      {"-1", "-1"}};
  for (const auto& [order, expected] : cases) EXPECT_EQ(normalize_order_digits(order), expected) << order;
}

TEST_F(CommandsTest, AChoiceRunsItsActionBeforeReturningAndRefusesOthers) {
  int runs = 0;
  print_cmd("[007] go", "7", [&] { ++runs; });
  bind_cmd("返回");
  auto result = std::async(std::launch::async, [] { return askfor_all({"7", "返回"}); });
  answer("");     // ignored
  answer("8");    // not offered
  answer("007");  // typed with zeros
  EXPECT_EQ(result.get(), "7");
  // get() has returned by now, so the worker is done with runs and it can be read without a lock.
  EXPECT_EQ(runs, 1);
  const std::string text = printed_text();
  EXPECT_NE(text.find("8\n您输入的选项无效，请重试\n"), std::string::npos) << text;
  EXPECT_NE(text.find("7\n"), std::string::npos);
}

TEST(OrderTrimming, SurroundingSpacesAreNotPartOfTheOrder) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" 2 ", "2"},           {"\t返回 ", "返回"},      {"\u30002\u3000", "2"},  {"小 明", "小 明"},
      {"   ", ""},            {"", ""},                {"2\r\n", "2"},          {"\u3000", ""}};
  for (const auto& [order, expected] : cases) EXPECT_EQ(trim_order(order), expected) << order;
}

TEST_F(CommandsTest, AChoiceTypedWithSpacesAroundItIsTaken) {
  bind_cmd("2");
  auto result = std::async(std::launch::async, [] { return askfor_all({"2"}); });
  // Trimming must come before the zeros are dropped: " 002 " becomes "002", then "2".
  answer(" 002 ");
  EXPECT_EQ(result.get(), "2");
  EXPECT_EQ(printed_text().find("无效"), std::string::npos);
}

TEST_F(CommandsTest, AWaitEndsOnAClickOrAnEmptyEnterButNotOnTypedText) {
  // A future from std::async blocks in its destructor until the worker ends, so both waits must be
  // ended before the test can leave.
  auto waited = std::async(std::launch::async, [] { askfor_wait(); });
  answer("letters");
  EXPECT_EQ(waited.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  window_input(cache()).wframe_mouse.w_frame_up = 1;  // what a click does
  EXPECT_EQ(waited.wait_for(std::chrono::seconds(5)), std::future_status::ready);

  auto by_enter = std::async(std::launch::async, [] { askfor_wait(); });
  answer("");
  EXPECT_EQ(by_enter.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST_F(CommandsTest, AskingForTextSkipsEmptyOrdersAndCanEcho) {
  auto result = std::async(std::launch::async, [] { return askfor_str(true, true); });
  answer("");
  answer("小明");
  EXPECT_EQ(result.get(), "小明");
  // The first line feed is the echo of the skipped empty order.
  EXPECT_EQ(printed_text(), "\n小明\n");
}

TEST_F(CommandsTest, ClearingCommandsEmptiesTheMapAndTellsTheWindow) {
  bind_cmd("1", [] {});
  clr_cmd();
  EXPECT_TRUE(cmd_map().empty());
  const auto messages = display_queue().take_all();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages.front().clearcmd_all);
}

TEST(CaptionForms, AButtonMayBeTypedWithOrWithoutItsBracketsNumberAndMinutes) {
  using Forms = std::vector<std::string>;
  // The order of the forms matters: "[3:高一(3)班:2分钟]" loses its brackets, then "3:", then ":2分钟",
  // and the bare number comes last. "[a][b]" is not enclosed by one pair of brackets, so it has a
  // single form.
  const std::vector<std::pair<std::string, Forms>> cases = {
      {"  [大餐厅-一楼-一楼餐厅:9分钟]  ", {"[大餐厅-一楼-一楼餐厅:9分钟]", "大餐厅-一楼-一楼餐厅:9分钟", "大餐厅-一楼-一楼餐厅"}},
      {"[009]返回", {"[009]返回", "返回", "9"}},
      {"[010] 上一页", {"[010] 上一页", "上一页", "10"}},
      {"[3:高一(3)班:2分钟]", {"[3:高一(3)班:2分钟]", "3:高一(3)班:2分钟", "高一(3)班:2分钟", "高一(3)班", "3"}},
      {"[Dining Hall: 9 min]", {"[Dining Hall: 9 min]", "Dining Hall: 9 min", "Dining Hall"}},
      {"[小雨:朋友|食堂:3分钟]", {"[小雨:朋友|食堂:3分钟]", "小雨:朋友|食堂:3分钟", "小雨:朋友|食堂"}},
      {"[a][b]", {"[a][b]"}},
      {"   ", {}}};
  for (const auto& [caption, forms] : cases) EXPECT_EQ(caption_forms(caption), forms) << caption;
}

// What a player reads on a button chooses it; the closest caption wins, and two equally close
// ones are refused rather than guessed.
TEST_F(CommandsTest, TheTextOfAButtonChoosesItLikeItsReturnText) {
  std::string walked;
  print_cmd("  [大餐厅-一楼-一楼餐厅:9分钟]  ", "大餐厅-一楼-一楼餐厅", [&] { walked = "exit"; });
  // This caption without its number equals the previous one without its brackets. That text is the
  // third form here but the second form there, so the exit wins.
  print_cmd("[3:大餐厅-一楼-一楼餐厅:9分钟]", "3:大餐厅-一楼-一楼餐厅:9分钟", [&] { walked = "entry"; });
  print_cmd("[009]返回", "9");
  print_cmd("[010]甲", "10");
  print_cmd("[011]甲", "11");
  const std::vector<std::string> offered = {"大餐厅-一楼-一楼餐厅", "3:大餐厅-一楼-一楼餐厅:9分钟", "9", "10", "11"};
  display_queue().take_all();  // the captions themselves
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[大餐厅-一楼-一楼餐厅:9分钟]", "大餐厅-一楼-一楼餐厅"},
      {"大餐厅-一楼-一楼餐厅:9分钟", "大餐厅-一楼-一楼餐厅"},
      {"3", "3:大餐厅-一楼-一楼餐厅:9分钟"},
      {"[3:大餐厅-一楼-一楼餐厅:9分钟]", "3:大餐厅-一楼-一楼餐厅:9分钟"},
      {"返回", "9"},
      {"[009]返回", "9"},
      {"甲", ""},  // two buttons read so: neither is taken
  };
  for (const auto& [typed, expected] : cases) {
    auto result = std::async(std::launch::async, [&] { return askfor_all(offered); });
    answer(typed);
    if (expected.empty()) {
      // After the refusal the worker is still asking, so get() needs a valid order before it can
      // return.
      answer("9");
      EXPECT_EQ(result.get(), "9");
      EXPECT_NE(printed_text().find("甲\n您输入的选项无效"), std::string::npos);
      continue;
    }
    EXPECT_EQ(result.get(), expected) << typed;
    EXPECT_EQ(printed_text(), typed + "\n") << "the order is echoed as typed";
  }
  // Button 9, chosen in the later rows, has no action, so walked keeps what the "3:" button set.
  EXPECT_EQ(walked, "entry") << "the chosen button's action runs";
}

TEST_F(CommandsTest, AWaitShowsItsMarkUntilItEnds) {
  auto waited = std::async(std::launch::async, [] { askfor_wait(); });
  answer("");
  waited.get();
  // An empty mark is still a set value, the one that ends the wait, so it is collected too.
  std::vector<std::string> marks;
  for (const auto& message : display_queue().take_all())
    if (message.wait_mark) marks.push_back(*message.wait_mark);
  EXPECT_EQ(marks, (std::vector<std::string>{kWaitMark, ""}));
}

}  // namespace
}  // namespace velmora
