// The English game as an English player meets it in the terminal: no Chinese left on the
// screens passed through, people named in pinyin, and map drawings that still line up with
// their labels in English.
#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "core/text.h"
#include "support/game_session.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

using test::GameRun;
using test::GameSession;
using test::Orders;
using test::operator+;
using test::then_waits;


std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool has_any(const std::string& line, std::initializer_list<const char*> pieces) {
  for (const char* piece : pieces)
    if (line.find(piece) != std::string::npos) return true;
  return false;
}

class EnglishPlay : public testing::Test {
 protected:
  GameRun play(const Orders& orders) {
    session.play({});  // writes the default config.ini
    test::write_text(session.user_folder() / "config.ini", "[game]\nrandom_npc_max = 400\nlanguage = en_US\n");
    return session.play(orders);
  }
  GameSession session;
};

TEST_F(EnglishPlay, ScreensShowNoChineseAndNamesInPinyin) {
  const Orders creation = {"0", "A1", "Ann", "0", "1", "Begin my new life like this"};
  const Orders pages = {"View own attributes", "Status", "Clothes", "Items", "Skills", "Language", "Personality",
                        "Social", "Back"};
  const Orders map = {"Action", "Move", "Shortcuts", "Scene", "View the map above", "View the map above", "Back"};
  const GameRun run = play(creation + Orders{"System"} + pages + map + Orders{"Move", "Shortcuts"} +
                           then_waits("Main Dining Hall-First Floor-First Floor Dining Hall") + Orders{"Move"} +
                           then_waits("First Floor Serving Counter") + Orders{"Buy Food", "0", "Back", "Back"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;
  // The frame of a screen's title ("口 Scene 口") is a drawing, not a word.
  std::vector<std::string> chinese;
  for (const std::string& line : test::lines_with_chinese(out))
    if (line.find("口 ") == std::string::npos) chinese.push_back(line);
  EXPECT_EQ(chinese, std::vector<std::string>{});
  // Other people's names in the scene list and on their head lines.
  EXPECT_TRUE(std::regex_search(out, std::regex("No\\.[1-9]\\d*: [A-Z][a-z']+ [A-Z][a-z']+ ")))
      << out.substr(0, 6000);
  for (const char* seen : {"【Velmora School Town】", "Main Dining Hall", "First Floor Serving Counter"})
    EXPECT_NE(out.find(seen), std::string::npos) << seen;
}

TEST_F(EnglishPlay, TheTownMapKeepsItsBoxesAndConnectorsInLine) {
  const GameRun run = play(Orders{"0", "A1", "Ann", "0", "1", "Begin my new life like this", "Action", "Move",
                                  "View the map above", "View the map above"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::string& out = run.output;
  const auto title = out.rfind("【Velmora School Town】");
  ASSERT_NE(title, std::string::npos) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  // Up to the dotted line under the drawing.
  const std::string drawing = out.substr(title, out.find("\n" + std::string(10, '.'), title) - title);
  // The transcript drops trailing spaces; every line of the grid has one width, so each is
  // centred with one margin and columns can be compared from the line start.
  std::vector<std::string> grid;
  for (const std::string& line : lines_of(drawing))
    if (has_any(line, {"┌", "│", "└"})) grid.push_back(line);
  ASSERT_GE(grid.size(), 20u) << drawing;
  for (const char* label : {"Teachers' Apartments", "Student Activity Center", "Public Restroom"})
    EXPECT_NE(drawing.find(label), std::string::npos) << label << "\n" << drawing;
  // The sides of a box row stand under the corners of its top, and a connector between two
  // rows of boxes leaves a bottom edge and reaches a top edge.
  for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
    const std::vector<std::string_view> line = utf8_characters(grid[i]);
    const std::vector<std::string_view> below = utf8_characters(grid[i + 1]);
    const bool connector = !has_any(grid[i], {"┌", "└", "─"}) && !std::regex_search(grid[i], std::regex("[A-Za-z0-9]"));
    for (std::size_t c = 0; c < line.size(); ++c) {
      if (line[c] == "┌" || line[c] == "┐") {
        ASSERT_LT(c, below.size()) << grid[i] << "\n" << grid[i + 1];
        EXPECT_EQ(below[c], "│") << grid[i] << "\n" << grid[i + 1];
      }
      if (connector && line[c] == "│" && i > 0 && c < below.size()) {
        const std::vector<std::string_view> above = utf8_characters(grid[i - 1]);
        EXPECT_TRUE(c < above.size() && above[c] == "─") << grid[i - 1] << "\n" << grid[i];
        EXPECT_EQ(below[c], "─") << grid[i] << "\n" << grid[i + 1];
      }
    }
  }
}

}  // namespace
}  // namespace velmora
