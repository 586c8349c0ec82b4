#pragma once
// Ruled lines and title lines; each ends with its own line feed.
#include <string>

#include "core/display.h"
#include "ui/drawable.h"

namespace velmora {

// `text` repeated as often as it fits whole in `width`. The text must have a width.
class LineDraw : public Drawable {
 public:
  LineDraw(std::string text, int width, StyleList style = "standard");
  std::string text;
  StyleList style;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

// "====口 title 口====": the title between a frame mark on each side and rules filling the rest.
class TitleLineDraw : public Drawable {
 public:
  TitleLineDraw(std::string title, int width, std::string line = "=", std::string frame = "口",
                StyleList style = "standard", StyleList title_style = "littletitle",
                StyleList frame_style = "littletitle");
  std::string title;
  std::string line;
  std::string frame;
  StyleList style;
  StyleList title_style;
  StyleList frame_style;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

// A rule with the title ending a quarter of the way along it.
class LittleTitleLineDraw : public Drawable {
 public:
  LittleTitleLineDraw(std::string title, int width, std::string line = "=",
                      StyleList style = "standard", StyleList title_style = "sontitle");
  std::string title;
  std::string line;
  StyleList style;
  StyleList title_style;
  bool line_feed = true;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

}  // namespace velmora
