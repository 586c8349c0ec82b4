#pragma once
// The rich-text box: styled runs, command ranges marked by their tag, pictures, trimming.
// Command ranges are found by a character-format property holding the tag, so they stay
// found however much text is trimmed or inserted before them.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <QTextEdit>

#include "core/display.h"
#include "frontend/qt/picture_table.h"
#include "frontend/qt/style_book.h"

namespace velmora::qt {

class GameTextBox : public QTextEdit {
  Q_OBJECT

 public:
  // The format property that holds a command's tag.
  static constexpr int tag_property = QTextFormat::UserProperty + 1;

  GameTextBox(const StyleBook& styles, const PictureTable& pictures, QWidget* parent = nullptr);

  void append_text(const std::string& text, const StyleList& styles, int tag);
  void append_image(const std::string& image_name);
  // Removes `old_tail`, the last text shown, and appends `text` in its place.
  void replace_tail(const std::string& old_tail, const std::string& text, const StyleList& styles);
  void command_to_plain(int tag);
  void restyle_command(int tag, const StyleList& remove, const StyleList& add);
  void trim_lines(int line_feeds);
  void clear_text();
  void set_background(const QColor& colour);
  // Shows the end of the text, and keeps showing it while the layout catches up, until the
  // player scrolls.
  void scroll_to_end();
  // Page Up and Page Down (negative: up); reaching the end follows new text again.
  void scroll_pages(int pages);
  void scroll_to_start();

  // The command tag of the character under a point of the viewport, 0 when none.
  int tag_at(const QPoint& viewport_pos) const;
  // [first, last) document positions of a command's caption, nullopt when it has none.
  std::optional<std::pair<int, int>> tag_range(int tag) const;
  // The centre of a command's first character in viewport coordinates (tests click there).
  std::optional<QPoint> tag_point(int tag) const;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QTextCharFormat format_for(const StyleList& styles, int tag) const;
  // Inserts `text` at the cursor with every character stretched or narrowed to the columns
  // the game counts for it (see the .cpp).
  void insert_on_grid(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);
  // Gives [first, last) the format `format`, keeping each character's place on the grid.
  void reformat_on_grid(int first, int last, const QTextCharFormat& format);

  const StyleBook& styles_;
  const PictureTable& pictures_;
  std::map<int, StyleList> tag_styles_;  // the styles each live command shows now
  bool follow_end_ = true;
};

}  // namespace velmora::qt
