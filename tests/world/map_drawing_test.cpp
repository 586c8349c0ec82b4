/*
 * Covers the two steps a map drawing goes through: get_print_map_data splits text with mapbutton
 * tags into lines of text and button pieces, and translate_map_drawing swaps the labels and
 * realigns what stands around them. The parser tests compare pieces and widths directly. The
 * translation tests parse a Chinese drawing first, translate it with a label function and compare
 * it as plain lines, so they depend on the parser being right. Widths are terminal cells, with two
 * for a Chinese character and one for a box line.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/place_records.h"
#include "core/world_tables.h"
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
  // ASSERT, because the next line indexes into the result; the same holds for the piece count
  // before the loop.
  ASSERT_EQ(draw.draw_text.size(), 1u);
  const MapDrawLine& line = draw.draw_text[0];
  ASSERT_EQ(line.draw_list.size(), c.pieces.size());
  for (std::size_t i = 0; i < c.pieces.size(); ++i) {
    EXPECT_EQ(line.draw_list[i].text, c.pieces[i].text) << i;
    EXPECT_EQ(line.draw_list[i].is_button, c.pieces[i].is_button) << i;
  }
  // The width covers the shown text of all pieces; the tags of a complete button add nothing.
  EXPECT_EQ(line.width, c.width);
}

// Only a complete pair of tags makes a button. An open tag inside a button is part of its text, so
// "1<mapbutton>2" is 1 + 11 + 1 = 13 cells wide, and a lone close tag is plain text, so
// "x</mapbutton>" is 1 + 12 = 13. A button that never closes is dropped with its text, leaving the
// 2 cells before it. The case names become test names, so they may hold only letters, digits and
// underscores.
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
  // Four line feeds make five lines: the blank one in the middle and the one after the last feed
  // both count.
  ASSERT_EQ(draw.draw_text.size(), 5u);
  EXPECT_TRUE(draw.draw_text[0].draw_list.empty());  // open button dropped at the line's end
  ASSERT_EQ(draw.draw_text[1].draw_list.size(), 1u);
  // The button opened on the line before is forgotten, so this close tag has no partner and stays
  // as text.
  EXPECT_EQ(draw.draw_text[1].draw_list[0].text, "2</mapbutton>");
  EXPECT_EQ(draw.draw_text[1].draw_list[0].is_button, 0);
  EXPECT_TRUE(draw.draw_text[2].draw_list.empty());
  EXPECT_EQ(draw.draw_text[3].draw_list[0].text, "end");
  EXPECT_TRUE(draw.draw_text[4].draw_list.empty());  // after the final line feed
}


// The drawing as a terminal shows it: buttons as "<id>" so that their place can be checked,
// each line with its measured width.
std::vector<std::string> shown_lines(const MapDraw& draw) {
  std::vector<std::string> lines;
  for (const MapDrawLine& line : draw.draw_text) {
    std::string text;
    // The angle brackets are added here and are not part of the piece's width, so a line with one
    // button looks two cells wider than it was measured.
    for (const MapDrawText& piece : line.draw_list) text += piece.is_button ? "<" + piece.text + ">" : piece.text;
    lines.push_back(text);
  }
  return lines;
}

std::string english_label(const std::string& label) {
  // Built on the first call and kept for later ones.
  static const std::map<std::string, std::string> names = {
      {"镇", "Town"},        {"校门", "School Gate"}, {"广场", "Square"},   {"一楼", "First Floor"},
      {"二楼", "Second Floor"}, {"盥洗室", "Washroom"}, {"门厅", "Entrance Hall"}};
  auto found = names.find(label);
  // An unknown label comes back unchanged, which tells the translation to leave its box alone.
  return found == names.end() ? label : found->second;
}

TEST(TranslatedMapDrawing, BoxesGrowWithTheirLabelsAndConnectorsStayUnderThem) {
  // " 校门 " fills 6 cells and " School Gate " needs 13, so the left column of boxes grows by 7; "
  // Square " needs 8, so the right one grows by 2. The lines go from 18 cells to 18 + 7 + 2 = 27.
  // The box with the first floor sits in the left column and grows with it.
  const MapDraw chinese = get_print_map_data(
      "【镇】\n"
      "\n"
      "┌──────┐  ┌──────┐\n"
      "│ 校门 │──│ 广场 │\n"
      "│  <mapbutton>0</mapbutton>   │  │  <mapbutton>1</mapbutton>   │\n"
      "└──────┘  └──────┘\n"
      "   │              \n"
      "┌──────┐          \n"
      "│ 一楼 │          \n"
      "└──────┘          ");
  const MapDraw english = translate_map_drawing(chinese, english_label);
  const std::vector<std::string> expected = {
      "【Town】",
      "",
      "┌─────────────┐  ┌────────┐",
      "│ School Gate │──│ Square │",
      "│  <0>          │  │  <1>     │",
      "└─────────────┘  └────────┘",
      "   │                       ",
      "┌─────────────┐            ",
      "│ First Floor │            ",
      "└─────────────┘            "};
  EXPECT_EQ(shown_lines(english), expected);
  // Starts at 2 because the title and the blank line keep widths of their own.
  for (std::size_t i = 2; i < english.draw_text.size(); ++i)
    EXPECT_EQ(english.draw_text[i].width, 27) << "line " << i << " keeps the width of the others";
}

TEST(TranslatedMapDrawing, ATableKeepsItsColumnsAndATitleOnlyWidensItself) {
  const MapDraw chinese = get_print_map_data(
      "【镇】\n"
      "二楼 <mapbutton>2</mapbutton> ┃ <mapbutton>201</mapbutton> ┃ 盥洗室 <mapbutton>200</mapbutton>\n"
      "一楼 <mapbutton>1</mapbutton> ┃ <mapbutton>101</mapbutton> ┃ 盥洗室 <mapbutton>100</mapbutton>\n"
      "门厅 <mapbutton>0</mapbutton>");
  // The first column is as wide as its longest label, "Entrance Hall" with 13 letters. "Second
  // Floor" has 12 and gets one more space, "First Floor" has 11 and gets two, so the buttons line
  // up. The title is no part of the column.
  const std::vector<std::string> expected = {
      "【Town】",
      "Second Floor  <2> ┃ <201> ┃ Washroom <200>",
      "First Floor   <1> ┃ <101> ┃ Washroom <100>",
      "Entrance Hall <0>"};
  EXPECT_EQ(shown_lines(translate_map_drawing(chinese, english_label)), expected);
}

TEST(TranslatedMapDrawing, UnknownLabelsAndTheChineseDrawingStayAsTheyAre) {
  const std::string text = "┌──────┐\n│ 操场 │\n│  <mapbutton>6</mapbutton>   │\n└──────┘";
  const MapDraw chinese = get_print_map_data(text);
  // A function that returns each label as it came must give back the same drawing, with no padding
  // added.
  const MapDraw same = translate_map_drawing(chinese, [](const std::string& label) { return label; });
  EXPECT_EQ(shown_lines(same), shown_lines(chinese));
  // 操场 is not in the table, so the lookup that fails must act just like the identity function
  // above.
  EXPECT_EQ(shown_lines(translate_map_drawing(chinese, english_label)), shown_lines(chinese));
}

}  // namespace
}  // namespace velmora
