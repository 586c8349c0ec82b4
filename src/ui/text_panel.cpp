/*
 * Arranges texts and ready-made objects into rows or columns and prints them with their line
 * feeds. In the panels that have a set(), each call throws away the previous content and fills
 * draw_list anew; the panel owns those objects, and draw() prints them. The prompt at the end
 * works differently: its draw() loops over input and returns the accepted answer.
 */
#include "ui/text_panel.h"

#include <algorithm>
#include <memory>

#include "core/commands.h"
#include "core/config.h"
#include "core/catalogue.h"
#include "core/text.h"
#include "core/values.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"

namespace velmora {

void RowPanel::draw() {
  for (auto& row : draw_list) {
    for (auto& item : row) item->draw();
    era_print("\n");
  }
}

void TitleAndRightInfoListPanel::set(const std::string& title_text,
                                     const std::vector<std::string>& info_list, int width) {
  width_ = width;
  draw_list.clear();
  draw_list.push_back(std::make_unique<LineDraw>("=", width));
  draw_list.push_back(std::make_unique<CenterDraw>(title_text, width));
  for (const auto& info : info_list) draw_list.push_back(std::make_unique<RightDraw>(info, width));
  draw_list.push_back(std::make_unique<LineDraw>("=", width));
}

void TitleAndRightInfoListPanel::draw() {
  for (auto& item : draw_list) {
    item->draw();
    era_print("\n");
  }
}

void CenterDrawTextListPanel::set(const std::vector<std::string>& info_list, int width,
                                  int column) {
  width_ = width;
  draw_list.clear();
  // A column count below 1 is taken as 1. What the division leaves over stays unused: width 80 in
  // 3 columns gives cells of 26 and 2 spare columns.
  int cell = width / std::max(1, column);
  for (const auto& group : list_of_groups(info_list, static_cast<std::size_t>(std::max(1, column)))) {
    DrawList row;
    for (const auto& info : group) row.push_back(std::make_unique<CenterDraw>(info, cell));
    draw_list.push_back(std::move(row));
  }
}

void LeftDrawTextListPanel::set(const std::vector<std::string>& info_list, int width,
                                int column) {
  width_ = width;
  draw_list.clear();
  int cell = width / std::max(1, column);
  for (const auto& group : list_of_groups(info_list, static_cast<std::size_t>(std::max(1, column)))) {
    DrawList row;
    int given = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
      // Width 80 in 3 columns gives 26, 26 and 28; a last row with a single text gives it all 80.
      int this_cell = i + 1 == group.size() ? width - given : cell;
      row.push_back(std::make_unique<LeftDraw>(group[i], this_cell));
      given += this_cell;
    }
    draw_list.push_back(std::move(row));
  }
}

// The sum runs over all rows, so it can exceed the width given to set().
int LeftDrawTextListWaitPanel::width() const {
  int total = 0;
  for (const auto& row : draw_list)
    for (const auto& item : row) total += item->width();
  return total;
}

void LeftDrawTextListWaitPanel::draw() {
  RowPanel::draw();
  wait_for_click();
}

void DrawTextListPanel::set(DrawList info_list, int width, int column) {
  width_ = width;
  draw_list.clear();
  std::size_t per_row = static_cast<std::size_t>(std::max(1, column));
  for (std::size_t i = 0; i < info_list.size(); ++i) {
    // A new row starts at each multiple of per_row: 5 objects in 2 columns make rows of 2, 2 and
    // 1.
    if (i % per_row == 0) draw_list.emplace_back();
    draw_list.back().push_back(std::move(info_list[i]));
  }
}

void VerticalDrawTextListGroup::draw() {
  // Without columns the division below would be by zero.
  if (draw_list.empty()) return;
  std::size_t rows = 0;
  for (const auto& column : draw_list) rows = std::max(rows, column.size());
  // The filler is an even share of the width. Objects are not resized to it, so the columns line
  // up only if their objects print that wide too.
  int gap = width_ / static_cast<int>(draw_list.size());
  for (std::size_t r = 0; r < rows; ++r) {
    for (auto& column : draw_list) {
      if (r < column.size())
        column[r]->draw();
      else
        era_print(std::string(static_cast<std::size_t>(std::max(0, gap)), ' '));
    }
    era_print("\n");
  }
}

void ClearScreenPanel::draw() { era_print(std::string(50, '\n')); }

void AskForOneMessage::set(std::string text, int max) {
  message = std::move(text);
  input_max = max;
}

std::string AskForOneMessage::draw() {
  while (true) {
    NormalDraw(message, config_normal().text_width).draw();
    std::string answer = askfor_str(true, true);
    // The limit is compared in display columns, not bytes. After an answer that is too wide, the
    // notice is printed and the question is asked again.
    if (get_text_index(answer) <= input_max) return answer;
    era_print(fill_text(_("输入的字符超长，最大{input_max}个英文字符，请重试。"),
                        {{"input_max", std::to_string(input_max)}}) +
              "\n");
  }
}

}  // namespace velmora
