#include <gtest/gtest.h>

#include "core/cache.h"
#include "world/map_drawing.h"

namespace velmora {
namespace {

struct Piece {
  std::string text;
  int is_button;
};

struct DrawingCase {
  const char* name;
  std::string line;
  std::vector<Piece> pieces;
  int width;
};

// The test log names a case instead of dumping its bytes.
void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

class DrawingLine : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(DrawingLine, SplitsIntoPieces) {
  const DrawingCase& c = GetParam();
  MapDraw draw = get_print_map_data(c.line);
  ASSERT_EQ(draw.draw_text.size(), 1u);
  const MapDrawLine& line = draw.draw_text[0];
  ASSERT_EQ(line.draw_list.size(), c.pieces.size());
  for (std::size_t i = 0; i < c.pieces.size(); ++i) {
    EXPECT_EQ(line.draw_list[i].text, c.pieces[i].text) << i;
    EXPECT_EQ(line.draw_list[i].is_button, c.pieces[i].is_button) << i;
  }
  EXPECT_EQ(line.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingLine,
    ::testing::Values(
        DrawingCase{"plain_button_plain", "│校门<mapbutton>0</mapbutton> 广场│",
                    {{"│校门", 0}, {"0", 1}, {" 广场│", 0}}, 1 + 4 + 1 + 1 + 4 + 1},
        DrawingCase{"only_button", "<mapbutton>12</mapbutton>", {{"12", 1}}, 2},
        DrawingCase{"empty_button_kept", "a<mapbutton></mapbutton>b", {{"a", 0}, {"", 1}, {"b", 0}}, 2},
        DrawingCase{"open_tag_inside_button", "<mapbutton>1<mapbutton>2</mapbutton>",
                    {{"1<mapbutton>2", 1}}, 13},
        DrawingCase{"unclosed_button_dropped", "──<mapbutton>7", {{"──", 0}}, 2},
        DrawingCase{"stray_close_tag_is_text", "x</mapbutton>", {{"x</mapbutton>", 0}}, 13},
        DrawingCase{"two_buttons_adjacent", "<mapbutton>1</mapbutton><mapbutton>2</mapbutton>",
                    {{"1", 1}, {"2", 1}}, 2},
        DrawingCase{"empty_line", "", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapDrawing, EveryLineIsKeptAndButtonsDoNotCarryOver) {
  MapDraw draw = get_print_map_data("<mapbutton>1\n2</mapbutton>\n\nend\n");
  ASSERT_EQ(draw.draw_text.size(), 5u);
  EXPECT_TRUE(draw.draw_text[0].draw_list.empty());  // open button dropped at the line's end
  ASSERT_EQ(draw.draw_text[1].draw_list.size(), 1u);
  EXPECT_EQ(draw.draw_text[1].draw_list[0].text, "2</mapbutton>");
  EXPECT_EQ(draw.draw_text[1].draw_list[0].is_button, 0);
  EXPECT_TRUE(draw.draw_text[2].draw_list.empty());
  EXPECT_EQ(draw.draw_text[3].draw_list[0].text, "end");
  EXPECT_TRUE(draw.draw_text[4].draw_list.empty());  // after the final line feed
}

}  // namespace
}  // namespace velmora
