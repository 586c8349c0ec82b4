#pragma once
// Panels of plain texts: a title with notes, texts laid out in columns, columns printed side
// by side, the screen-clearing panel and the one-line prompt.
#include <string>
#include <vector>

#include "ui/drawable.h"

namespace velmora {

// Rows of draw objects, each row printed object after object and ended by a line feed.
class RowPanel : public Drawable {
 public:
  std::vector<DrawList> draw_list;
  int width() const override { return width_; }
  void draw() override;

 protected:
  int width_ = 0;
};

// A rule, the centred title, the notes right-aligned one per line, and the rule again.
class TitleAndRightInfoListPanel : public Drawable {
 public:
  void set(const std::string& title_text, const std::vector<std::string>& info_list, int width);
  DrawList draw_list;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

// Texts centred in equal cells, `column` to a row.
class CenterDrawTextListPanel : public RowPanel {
 public:
  void set(const std::vector<std::string>& info_list, int width, int column);
};

// Texts left-aligned in equal cells, `column` to a row; the last cell of each row takes what
// the division leaves over, so every row fills `width` exactly.
class LeftDrawTextListPanel : public RowPanel {
 public:
  void set(const std::vector<std::string>& info_list, int width, int column);
};

// The same, followed by a wait for a click; it reports the widths of all its texts together.
class LeftDrawTextListWaitPanel : public LeftDrawTextListPanel {
 public:
  int width() const override;
  void draw() override;
};

// Ready-made draw objects, `column` to a row.
class DrawTextListPanel : public RowPanel {
 public:
  void set(DrawList info_list, int width, int column);
};

// Columns of draw objects printed side by side: row r holds the r-th object of each column,
// and a column that has run out keeps its place with spaces.
class VerticalDrawTextListGroup : public Drawable {
 public:
  explicit VerticalDrawTextListGroup(int width) : width_(width) {}
  std::vector<DrawList> draw_list;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

// Scrolls the old output out of view with 50 line feeds.
class ClearScreenPanel : public Drawable {
 public:
  int width() const override { return 0; }
  void draw() override;
};

// Asks for one line of text no wider than `input_max` columns, asking again until it fits.
class AskForOneMessage {
 public:
  void set(std::string message, int input_max);
  std::string message;
  int input_max = 0;
  // Returns the accepted text.
  std::string draw();
};

}  // namespace velmora
