#pragma once
// Pictures in the text and ratio bars made of them.
#include <string>
#include <vector>

#include "data/table_rows.h"
#include "ui/drawable.h"
#include "ui/text_draw.h"

namespace velmora {

// A picture from the window's picture table, claiming `width` columns.
class ImageDraw : public Drawable {
 public:
  explicit ImageDraw(std::string image_name, int width = 1)
      : image_name(std::move(image_name)), width_(width) {}
  std::string image_name;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 1;
};

// The bar table's row named `bar_id`; throws std::logic_error for an id the table does not name.
const tables::BarConfig& bar_look(const std::string& bar_id);

// A ratio bar of `width` cells: value / max_value of them filled, the rest empty.
class BarDraw : public Drawable {
 public:
  BarDraw() = default;
  explicit BarDraw(int width) : width_(width) {}
  std::string bar_id;
  std::vector<ImageDraw> draw_list;

  void set_width(int width) { width_ = width; }
  int width() const override { return width_; }
  // Appends the cells, so a bar is set once. A value above the maximum fills more cells than
  // the bar has; a maximum of 0 or below shows the bar empty.
  void set(const std::string& bar_id, double max_value, double value);
  void draw() override;

 private:
  int width_ = 0;
};

// "label[■■■□□](value/max)" centred in `width`, the bar and its texts taking `scale` of it.
class InfoBarDraw : public Drawable {
 public:
  InfoBarDraw() = default;
  explicit InfoBarDraw(int width, double scale = 1) : scale(scale), width_(width) {}
  double scale = 1;
  std::string bar_id;
  std::string text;
  double max_value = 0;
  double value = 0;
  DrawList draw_list;

  void set_width(int width) { width_ = width; }
  int width() const override { return width_; }
  void set(const std::string& bar_id, double max_value, double value, const std::string& text);
  void draw() override;

 private:
  int width_ = 0;
};

// A number as the bars print it: whole values without decimals.
std::string number_text(double value);

}  // namespace velmora
