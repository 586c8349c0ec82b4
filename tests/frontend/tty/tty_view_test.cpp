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

}  // namespace
}  // namespace velmora
