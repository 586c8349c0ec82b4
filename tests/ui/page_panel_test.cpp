/*
 * Checks how a panel splits entries into pages, hands out return texts and lays out cells.
 * update() builds the items and return_list of the current page, and draw() then prints them and
 * binds the page buttons in cmd_map(). Running such a command changes the page, which shows only
 * after the next update(). The item classes here are minimal, so the expectations concern the
 * panel itself.
 */
#include "ui/page_panel.h"

#include "core/commands.h"
#include "core/text.h"
#include "ui/button.h"
#include "ui_test.h"

namespace velmora::test {
namespace {

// The simplest page item: a button showing the entry, or plain text when it is not clickable.
class NameItem : public PageHandleDrawType {
 public:
  // The return text is set even for an item that is not clickable; draw() decides whether it
  // becomes a command.
  NameItem(const std::string& entry, int width, bool is_button, bool num_button, int button_id)
      : PageHandleDrawType(width, is_button, num_button, button_id) {
    draw_text = entry;
    button_return = "pick " + entry;
  }
  void draw() override {
    if (!is_button) {
      era_print(draw_text);
      return;
    }
    // A numbered item answers with its id, any other with its own return text.
    Button button(draw_text, num_button ? std::to_string(button_id) : button_return);
    button.set_width(width_);
    button.draw();
  }
};

// An item with an id column as wide as its own id text.
class IdItem : public NameItem {
 public:
  IdItem(const std::string& entry, int width, bool is_button, bool num_button, int button_id)
      : NameItem(entry, width, is_button, num_button, button_id) {
    // Each item starts with its own width, 4 for "abcd", which gives the panel something to level
    // out.
    id_width = get_text_index(entry);
  }
};

std::vector<std::string> names(int count) {
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) result.push_back("n" + std::to_string(i));
  return result;
}

// Both ends are included; the list is empty when `from` is above `to`.
std::vector<std::string> numbers(int from, int to) {
  std::vector<std::string> result;
  for (int i = from; i <= to; ++i) result.push_back(std::to_string(i));
  return result;
}

class PagePanelTest : public UiTest {
 protected:
  // Ten entries a page in one column of 30, numbered from 0.
  PageHandlePanel<std::string> numbered(int count) {
    return PageHandlePanel<std::string>(names(count), draw_type_of<NameItem, std::string>(), 10, 1,
                                        30, true, true, 0);
  }
  // Updates and draws the page and returns its page indicator line.
  static std::string show(PageHandlePanelBase& panel) {
    // Drawing without this would print the page built before. The call also drains the display, so
    // a caller cannot read the rest of the page afterwards. The search for a bracket works because
    // the entry names have none.
    panel.update();
    panel.draw();
    for (const auto& line : printed().lines())
      if (line.find('(') != std::string::npos) return line;
    return "";
  }
};

TEST_F(PagePanelTest, NumberedPagesOfTwentyFiveEntriesWrapAroundBothWays) {
  auto panel = numbered(25);
  // Ten entries take 0 to 9, so the page buttons get 10 for previous and 11 for next.
  std::vector<std::string> page_ids = numbers(0, 9);
  page_ids.insert(page_ids.end(), {"10", "11"});

  EXPECT_EQ(show(panel), "[010] 上一页   (0/2)  [011] 下一页");
  EXPECT_EQ(panel.return_list, page_ids);
  EXPECT_EQ(panel.end_index, 11);

  cmd_map().at("11")();  // "next", as bound by the page row
  EXPECT_NE(show(panel).find("(1/2)"), std::string::npos);
  EXPECT_EQ(panel.return_list, page_ids);

  cmd_map().at("11")();
  // Drawn by hand instead of through show(), because the whole page text is needed below.
  panel.update();
  panel.draw();
  auto last = printed();
  EXPECT_NE(last.text.find("(2/2)"), std::string::npos);
  EXPECT_NE(last.text.find("n24"), std::string::npos);
  EXPECT_EQ(last.text.find("n19"), std::string::npos);
  // The last page holds 25 - 20 = 5 entries, so the page buttons move down to 5 and 6. That is why
  // "next" is called as "6" here and as "11" before.
  std::vector<std::string> last_ids = numbers(0, 4);
  last_ids.insert(last_ids.end(), {"5", "6"});
  EXPECT_EQ(panel.return_list, last_ids);
  EXPECT_EQ(last.commands, last_ids);

  cmd_map().at("6")();  // "next" on the last page goes to the first
  EXPECT_NE(show(panel).find("(0/2)"), std::string::npos);
  cmd_map().at("10")();  // "previous" on the first page goes to the last
  EXPECT_NE(show(panel).find("(2/2)"), std::string::npos);
  EXPECT_EQ(panel.now_page, 2);
}

TEST_F(PagePanelTest, OnePageHasNoPageRowAndAnEmptyListDrawsNothing) {
  auto full = numbered(10);
  full.update();
  full.draw();
  auto out = printed();
  EXPECT_EQ(full.return_list, numbers(0, 9));
  EXPECT_EQ(out.commands, numbers(0, 9));
  EXPECT_EQ(out.lines().size(), 10u);
  // Without a page row end_index is one past the last id; with one, as in the test above, it is
  // the id of "next".
  EXPECT_EQ(full.end_index, 10);

  auto empty = numbered(0);
  empty.update();
  empty.draw();
  EXPECT_TRUE(empty.return_list.empty());
  EXPECT_TRUE(printed().messages.empty());
  // Turning pages with no entries must leave the page number at 0.
  empty.next_page();
  empty.old_page();
  empty.update();
  EXPECT_EQ(empty.now_page, 0);
}

TEST_F(PagePanelTest, EntriesAreCentredInTheirCells) {
  auto panel = numbered(1);
  panel.update();
  panel.draw();
  // 30 columns less 2 for the name leave 28, split evenly.
  EXPECT_EQ(printed().text, std::string(14, ' ') + "n0" + std::string(14, ' ') + "\n");
}

TEST_F(PagePanelTest, UnnumberedEntriesReturnTheirOwnTextsAndTheBlankEntryIsNotClickable) {
  // Four entries at three a page make two pages, so the page row appears.
  PageHandlePanel<std::string> panel({"a", "", "b", "c"}, draw_type_of<NameItem, std::string>(), 3,
                                     3, 9, true, false, 4);
  panel.update();
  panel.draw();
  auto out = printed();
  // The blank entry is drawn as text; the page buttons take the start id and the next one.
  EXPECT_EQ(panel.return_list, (std::vector<std::string>{"pick a", "pick ", "pick b", "4", "5"}));
  // return_list keeps "pick " for the blank entry, although no such command is printed.
  EXPECT_EQ(out.commands, (std::vector<std::string>{"pick a", "pick b", "4", "5"}));
  EXPECT_EQ(panel.end_index, 5);
}

TEST_F(PagePanelTest, SeparatorsFrameColumnsAndRuleOffRows) {
  // The short row has only two separators: (14 - 2) / 2 = 6 columns for "c", three blanks left and
  // two right.
  PageHandlePanel<std::string> panel({"a", "b", "c"}, draw_type_of<NameItem, std::string>(), 10, 2,
                                     14, true, true, 0, "-", "|");
  panel.update();
  panel.draw();
  // Full row: (14 - 3 separators) / 2 = 5 per entry; the short row divides by 2 as well.
  EXPECT_EQ(printed().text, "|  a  |  b  |\n--------------\n|   c  |\n");
}

TEST_F(PagePanelTest, IdColumnsLineUpAcrossAPage) {
  ClothingPageHandlePanel<std::string> panel({"a", "abcd", "ab"}, draw_type_of<IdItem, std::string>(),
                                             10, 1, 20);
  panel.update();
  // Needs the items that update() has just built.
  panel.update_button();
  std::vector<int> id_widths;
  // The cast passes over items of other types in the list; -1 would expose an entry without an id
  // width.
  for (const auto& item : panel.draw_list)
    if (auto* page_item = dynamic_cast<PageHandleDrawType*>(item.get()))
      id_widths.push_back(page_item->id_width.value_or(-1));
  EXPECT_EQ(id_widths, (std::vector<int>{4, 4, 4}));
}

TEST_F(PagePanelTest, EntriesNeedNotBeTexts) {
  struct IdDraw : PageHandleDrawType {
    IdDraw(int id, int width, bool is_button, bool num_button, int button_id)
        : PageHandleDrawType(width, is_button, num_button, button_id) {
      draw_text = std::to_string(id);
      button_return = draw_text;
    }
  };
  // Two of the three entries fit the page. They return their own texts, and the page buttons start
  // at 0.
  PageHandlePanel<int> panel({7, 8, 9}, draw_type_of<IdDraw, int>(), 2, 1, 10);
  panel.update();
  EXPECT_EQ(panel.return_list, (std::vector<std::string>{"7", "8", "0", "1"}));
}

}  // namespace
}  // namespace velmora::test
