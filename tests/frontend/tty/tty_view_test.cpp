#include <gtest/gtest.h>

#include <future>
#include <sstream>
#include <thread>

#include "core/commands.h"
#include "core/display.h"
#include "frontend/tty/tty_frontend.h"
#include "support/fresh_process.h"

namespace velmora {
namespace {

TEST(TtyColours, HexAndNamedColoursBecomeRgbTriples) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"#000", "0;0;0"},         {"#fff", "255;255;255"}, {"#12ABef", "18;171;239"},
      {"Red", "255;0;0"},        {"#12345", ""},          {"#ggg", ""},
      {"no such colour", ""}};
  for (const auto& [colour, rgb] : cases) EXPECT_EQ(ansi_rgb(colour), rgb) << colour;
}

TEST(TtyView, PlainOutputKeepsTheTextAndDrawsBarsAsBlocks) {
  std::ostringstream out;
  TtyView view(out, false, {{"hitpoint_full", "\u2588"}, {"hitpoint_null", "\u2591"}});
  view.define_style({"gold", "#ffd75f", "#000", "", 20, "1", "0", "0"});
  view.append_text("[000]开始游戏", StyleList("gold"), 1);
  for (const char* cell : {"hitpoint_full", "hitpoint_full", "hitpoint_null", "no_such_picture"}) view.append_image(cell);
  EXPECT_EQ(out.str(), "[000]开始游戏\u2588\u2588\u2591\u2588");
}

// The switched-on choices rest in the highlight look; a terminal marks them in their padding.
TEST(TtyView, ACommandRestingInTheHighlightLookIsMarked) {
  std::ostringstream out;
  TtyView view(out, false);
  view.append_text(" [对话] ", StyleList("onbutton"), 1);
  view.append_text(" [行动] ", StyleList("standard"), 2);
  view.append_text("[学习]", StyleList("onbutton"), 3);
  view.append_text(" [当前] ", StyleList("onbutton"), 0);  // plain text, not a command
  EXPECT_EQ(out.str(), "*[对话]  [行动] *[学习] [当前] ");
}

TEST(TtyView, AnsiOutputCarriesTheStylesAttributes) {
  std::ostringstream out;
  TtyView view(out, true);
  view.set_background("#000");
  view.define_style({"title", "#87cefa", "#000", "", 20, "1", "1", "0"});
  view.append_text("游戏设置", StyleList("title"), 0);
  EXPECT_EQ(out.str(), "\x1b[0;1;4;38;2;135;206;250m游戏设置\x1b[0m");
}

TEST(TtyView, AProgressLineIsRewrittenOnATerminalAndWrittenOnceToATranscript) {
  std::ostringstream transcript;
  TtyView plain(transcript, false);
  plain.progress_line("", "1/3", StyleList("standard"));
  plain.progress_line("1/3", "3/3", StyleList("standard"));
  EXPECT_EQ(transcript.str(), "") << "held back until the line is final";
  plain.append_text("\n", StyleList("standard"), 0);
  plain.progress_line("", "9/9", StyleList("standard"));
  plain.flush_progress();
  EXPECT_EQ(transcript.str(), "3/3\n9/9");

  std::ostringstream terminal;
  TtyView live(terminal, true);
  live.progress_line("", "1/3", StyleList("standard"));
  live.progress_line("1/3", "2/3", StyleList("standard"));
  EXPECT_NE(terminal.str().find("\r\x1b[2K"), std::string::npos);
  EXPECT_LT(terminal.str().find("1/3"), terminal.str().find("\r\x1b[2K"));
  EXPECT_GT(terminal.str().rfind("2/3"), terminal.str().find("\r\x1b[2K"));
}

// The lines a player is typing, fed as a terminal does: each line is echoed where the cursor
// stands at the moment it is typed (when `echo` is set: input from the keyboard).
class TypedLines : public std::streambuf {
 public:
  TypedLines(std::vector<std::string> lines, std::ostream& screen, bool echo)
      : lines_(std::move(lines)), screen_(screen), echo_(echo) {}

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    current_ = lines_[next_++] + "\n";
    if (echo_) screen_ << current_;
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::ostream& screen_;
  bool echo_;
  std::size_t next_ = 0;
  std::string current_;
};

// What stays on a terminal's screen after `bytes`: text, line feeds (the terminal returns the
// carriage too), carriage returns, cursor up, erase line, clear screen; styles are dropped.
std::vector<std::string> screen_lines(const std::string& bytes) {
  std::vector<std::string> lines{""};
  std::size_t row = 0, col = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && !std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
      const std::string args = bytes.substr(i + 2, end - i - 2);
      const char command = bytes[end];
      if (command == 'A' && row > 0) --row;
      if (command == 'K' && args == "2") lines[row].clear();
      if (command == 'J') lines = {""};
      if (command == 'H') row = col = 0;
      i = end;
      continue;
    }
    if (c == '\n') {
      if (++row == lines.size()) lines.emplace_back();
      col = 0;
    } else if (c == '\r') {
      col = 0;
    } else {
      if (lines[row].size() < col) lines[row].resize(col, ' ');
      lines[row].replace(col, 1, 1, c);
      ++col;
    }
  }
  return lines;
}

// A story line shown during a wait stays on the screen once Enter is pressed; the mark that
// says the game waits goes, and so does the player's own echo, which the game prints itself.
TEST(TtySession, ALiveTerminalKeepsWhatWasShownDuringAWaitAndDropsTheMark) {
  for (const bool keyboard : {true, false}) {
    test::FreshProcessState fresh;
    std::ostringstream screen;
    TypedLines typed({"", "end"}, screen, keyboard);
    std::istream in(&typed);
    std::thread logic;
    run_tty_session(in, screen, true, [&logic] {
      logic = std::thread([] {
        era_print("刘可欣休息了一会儿。");
        askfor_wait();
        era_print("\n");
        era_print("林小雨: 快乐:10.0\n");
        askfor_all({"end"});
        askfor_str();  // keeps the game waiting until the session is over
      });
    }, keyboard);
    put_order("bye");
    logic.join();
    const std::vector<std::string> expected = {"刘可欣休息了一会儿。", "林小雨: 快乐:10.0", "end", ""};
    EXPECT_EQ(screen_lines(screen.str()), expected) << (keyboard ? "typed" : "piped");
    EXPECT_NE(screen.str().find(kWaitMark), std::string::npos) << "the mark was shown while waiting";
  }
}

}  // namespace
}  // namespace velmora
