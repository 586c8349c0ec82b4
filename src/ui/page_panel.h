#pragma once
// The paged list most shop, bag, map and save screens use: a page of entries drawn by a
// screen-supplied item class, laid out in rows, with previous/next page buttons that wrap
// around.
//
//   PageHandlePanel<std::string> panel(names, draw_type_of<MyItemDraw, std::string>(),
//                                      10, 1, width, true, true);
//   panel.update(); panel.draw(); ... askfor_all(panel.return_list + own buttons)
//
// The page buttons are bound to this panel, so the panel must outlive the wait for the answer
// (screens clear the commands after each answer anyway).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/drawable.h"

namespace velmora {

// One entry of a page. The screen's item class derives from this; its constructor takes
// (entry, width, is_button, num_button, button_id), sets `draw_text` and, for entries that are
// not numbered buttons, `button_return`; its draw() prints the entry. The paged list replaces
// `draw_text` by the same text centred in the entry width before drawing.
class PageHandleDrawType : public Drawable {
 public:
  PageHandleDrawType(int width, bool is_button, bool num_button, int button_id)
      : is_button(is_button), num_button(num_button), button_id(button_id), width_(width) {}
  std::string draw_text;
  std::string button_return;
  bool is_button = false;
  bool num_button = false;
  int button_id = 0;
  // Set by items that start with an id column, so the column can be lined up across a page.
  std::optional<int> id_width;

  void set_width(int width) { width_ = width; }
  int width() const override { return width_; }
  void draw() override {}

 protected:
  int width_ = 0;
};

using PageItemPtr = std::unique_ptr<PageHandleDrawType>;

// The layout and paging of a paged list, whatever its entries are.
class PageHandlePanelBase : public Drawable {
 public:
  PageHandlePanelBase(int limit, int column, int width, bool is_button, bool num_button,
                      int button_start_id, std::string row_septal_lines,
                      std::string col_septal_lines);
  // The page buttons' actions and the page items refer to this object, so it stays in place.
  PageHandlePanelBase(const PageHandlePanelBase&) = delete;
  PageHandlePanelBase& operator=(const PageHandlePanelBase&) = delete;

  int limit;
  int column;
  bool is_button;
  bool num_button;
  int button_start_id;
  std::string row_septal_lines;
  std::string col_septal_lines;

  int now_page = 0;
  std::vector<std::string> return_list;
  DrawList draw_list;
  // Where the screen's own numbered buttons may continue: the id after the last numbered
  // entry, or the "next page" button's id when the page row is shown.
  int end_index = 0;

  // Rebuilds the current page (clamping now_page to the last page).
  void update();
  void draw() override;
  // Next page, wrapping from the last to the first.
  void next_page();
  // Previous page, wrapping from the first to the last.
  void old_page();
  int width() const override { return width_; }
  void set_width(int width) { width_ = width; }

 protected:
  virtual std::size_t entry_count() const = 0;
  virtual bool is_null_button(std::size_t index) const = 0;
  virtual PageItemPtr make_item(std::size_t index, int width, bool is_button, bool num_button,
                                int button_id) const = 0;
  // The page's entry objects, in order (valid after update()).
  std::vector<PageHandleDrawType*> items_;

 private:
  int width_ = 0;
};

template <class Entry>
using PageDrawType =
    std::function<PageItemPtr(const Entry& entry, int width, bool is_button, bool num_button,
                              int button_id)>;

// The factory that builds items of class T for entries of type Entry.
template <class T, class Entry>
PageDrawType<Entry> draw_type_of() {
  return [](const Entry& entry, int width, bool is_button, bool num_button, int button_id) {
    return std::make_unique<T>(entry, width, is_button, num_button, button_id);
  };
}

template <class Entry>
class PageHandlePanel : public PageHandlePanelBase {
 public:
  PageHandlePanel(std::vector<Entry> text_list, std::type_identity_t<PageDrawType<Entry>> draw_type,
                  int limit, int column, int width, bool is_button = false,
                  bool num_button = false, int button_start_id = 0,
                  std::string row_septal_lines = "", std::string col_septal_lines = "",
                  std::string null_button_text = "")
      : PageHandlePanelBase(limit, column, width, is_button, num_button, button_start_id,
                            std::move(row_septal_lines), std::move(col_septal_lines)),
        text_list(std::move(text_list)),
        draw_type(std::move(draw_type)),
        null_button_text(std::move(null_button_text)) {}

  std::vector<Entry> text_list;
  PageDrawType<Entry> draw_type;
  // An entry equal to this text is shown but not clickable.
  std::string null_button_text;

 protected:
  std::size_t entry_count() const override { return text_list.size(); }
  bool is_null_button(std::size_t index) const override {
    if constexpr (std::is_convertible_v<const Entry&, std::string_view>)
      return std::string_view(text_list[index]) == null_button_text;
    else
      return false;
  }
  PageItemPtr make_item(std::size_t index, int width, bool item_is_button, bool item_num_button,
                        int button_id) const override {
    return draw_type(text_list[index], width, item_is_button, item_num_button, button_id);
  }
};

// A paged list whose items line up a common id column.
template <class Entry>
class ClothingPageHandlePanel : public PageHandlePanel<Entry> {
 public:
  using PageHandlePanel<Entry>::PageHandlePanel;
  // After update(): gives every item that has an id column the widest one on the page.
  void update_button() {
    std::optional<int> widest;
    for (auto* item : this->items_)
      if (item->id_width && (!widest || *item->id_width > *widest)) widest = item->id_width;
    if (!widest) return;
    for (auto* item : this->items_)
      if (item->id_width) item->id_width = widest;
  }
};

}  // namespace velmora
