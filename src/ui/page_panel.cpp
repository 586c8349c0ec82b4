/*
 * Cuts a list of entries into pages, lays the current page out in rows and collects the answers
 * that page accepts. The shown objects are built in update(); draw() only prints what the last
 * update() left. The page buttons change now_page and nothing else, so update() has to run again
 * before the new page can appear. When the entries are numbered, the two page buttons take the ids
 * right after them.
 */
#include "ui/page_panel.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/text.h"
#include "ui/button.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"

namespace velmora {

// Both limit and column are raised to at least 1 because update() divides by them. They are
// public, so later changes must keep to that range.
PageHandlePanelBase::PageHandlePanelBase(int limit, int column, int width, bool is_button,
                                         bool num_button, int button_start_id,
                                         std::string row_septal_lines,
                                         std::string col_septal_lines)
    : limit(std::max(1, limit)),
      column(std::max(1, column)),
      is_button(is_button),
      num_button(num_button),
      button_start_id(button_start_id),
      row_septal_lines(std::move(row_septal_lines)),
      col_septal_lines(std::move(col_septal_lines)),
      width_(width) {}

void PageHandlePanelBase::update() {
  return_list.clear();
  items_.clear();
  DrawList page;
  const long long count = static_cast<long long>(entry_count());
  const int last_page = static_cast<int>((count - 1) / limit);  // 0 for an empty list
  // A list that shrank since the last call can leave now_page past the end; old_page() also relies
  // on this clamp when it wraps.
  if (static_cast<long long>(now_page) * limit >= count) now_page = last_page;
  // With limit 1 an empty list gives (0 - 1) / 1 = -1 as the last page, which is set back to 0
  // here.
  if (now_page < 0) now_page = 0;
  const std::size_t first = static_cast<std::size_t>(now_page) * limit;
  const std::size_t last = std::min<std::size_t>(first + limit, entry_count());

  int running_id = button_start_id;
  end_index = button_start_id;
  const int separator_width = get_text_index(col_septal_lines);
  for (std::size_t row_start = first; row_start < last; row_start += column) {
    const std::size_t row_end = std::min<std::size_t>(row_start + column, last);
    // When ids start at 0, the first row gets no rule above it.
    if (!row_septal_lines.empty() && running_id != 0)
      page.push_back(std::make_unique<LineDraw>(row_septal_lines, width_));
    // A row of n entries has n + 1 separators. Width 100, three columns and a separator 1 wide
    // leave 96, so 32 for each entry.
    int usable = width_;
    if (!col_septal_lines.empty())
      usable -= static_cast<int>(row_end - row_start + 1) * separator_width;
    const int entry_width = usable / column;
    auto separator = [&] {
      if (!col_septal_lines.empty())
        page.push_back(std::make_unique<NormalDraw>(col_septal_lines, separator_width));
    };
    separator();
    for (std::size_t index = row_start; index < row_end; ++index) {
      bool item_is_button = !is_null_button(index);
      PageItemPtr item = make_item(index, entry_width, item_is_button, num_button, running_id);
      item->draw_text = align(item->draw_text, Just::center, false, 1, entry_width);
      return_list.push_back(num_button ? std::to_string(running_id) : item->button_return);
      // The pointer is taken before the move; draw_list ends up owning the object, so items_ must
      // not be used once draw_list is replaced.
      items_.push_back(item.get());
      page.push_back(std::move(item));
      separator();
      ++running_id;
    }
    page.push_back(std::make_unique<NormalDraw>("\n", 0));
  }
  if (num_button) end_index = running_id;

  if (last_page > 0) {
    // Unnumbered entries answer with their own button_return, so the page buttons can start at
    // button_start_id.
    const int page_button_id = num_button ? running_id : button_start_id;
    const int cell = width_ / 3;
    page.push_back(std::make_unique<LineDraw>("-", width_));
    const std::string old_return = std::to_string(page_button_id);
    const std::string next_return = std::to_string(page_button_id + 1);
    page.push_back(std::make_unique<CenterButton>(
        fill_text(_("{old_page_index_text} 上一页"),
                  {{"old_page_index_text", id_index(page_button_id)}}),
        old_return, cell, "standard", "onbutton", [this] { old_page(); }));
    // Both numbers count from 0: 25 entries at 10 to a page start as (0/2).
    page.push_back(std::make_unique<CenterDraw>(
        "(" + std::to_string(now_page) + "/" + std::to_string(last_page) + ")", cell));
    page.push_back(std::make_unique<CenterButton>(
        fill_text(_("{next_page_index_text} 下一页"),
                  {{"next_page_index_text", id_index(page_button_id + 1)}}),
        next_return, cell, "standard", "onbutton", [this] { next_page(); }));
    page.push_back(std::make_unique<NormalDraw>("\n", 0));
    return_list.push_back(old_return);
    return_list.push_back(next_return);
    end_index = page_button_id + 1;
  }
  draw_list = std::move(page);
}

void PageHandlePanelBase::draw() {
  for (auto& item : draw_list) item->draw();
}

void PageHandlePanelBase::next_page() {
  const long long count = static_cast<long long>(entry_count());
  const long long pages = (count + limit - 1) / limit;
  if (now_page >= pages - 1)
    now_page = 0;
  else
    ++now_page;
}

// Wrapping sets one past the last index and leaves the rest to update(): 25 entries at 10 to a
// page give 3, clamped to 2.
void PageHandlePanelBase::old_page() {
  const long long pages = (static_cast<long long>(entry_count()) + limit - 1) / limit;
  if (now_page <= 0)
    now_page = static_cast<int>(pages);
  else
    --now_page;
}

}  // namespace velmora
