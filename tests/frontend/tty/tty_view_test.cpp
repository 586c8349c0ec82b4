#include <gtest/gtest.h>

#include <sstream>

#include "frontend/tty/tty_frontend.h"

namespace velmora {
namespace {

TEST(TtyColours, HexAndNamedColoursBecomeRgbTriples) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"#000", "0;0;0"},         {"#fff", "255;255;255"}, {"#12ABef", "18;171;239"},
      {"Red", "255;0;0"},        {"#12345", ""},          {"#ggg", ""},
      {"no such colour", ""}};
  for (const auto& [colour, rgb] : cases) EXPECT_EQ(ansi_rgb(colour), rgb) << colour;
}

TEST(TtyView, PlainOutputKeepsTheTextAndNamesPictures) {
  std::ostringstream out;
  TtyView view(out, false);
  view.define_style({"gold", "#ffd75f", "#000", "", 20, "1", "0", "0"});
  view.append_text("[000]开始游戏", StyleList("gold"), 1);
  view.append_image("hitpoint_full");
  EXPECT_EQ(out.str(), "[000]开始游戏[hitpoint_full]");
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

}  // namespace
}  // namespace velmora
