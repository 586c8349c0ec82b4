#pragma once
// Plain and aligned texts, texts that wait for a click, experience grades, and a group of
// objects centred together.
#include <string>

#include "core/display.h"
#include "ui/drawable.h"

namespace velmora {

// A text in a style. It reports the smaller of its text width and its configured width but
// always prints the whole text: callers that need a hard limit cut the text themselves.
class NormalDraw : public Drawable {
 public:
  NormalDraw() = default;
  NormalDraw(std::string text, int width, StyleList style = "standard")
      : text(std::move(text)), style(std::move(style)), width_(width) {}

  std::string text;
  StyleList style = "standard";

  void set_width(int width) { width_ = width; }
  // The configured width, as opposed to the reported one.
  int max_width() const { return width_; }
  int width() const override;
  void draw() override;

 protected:
  int width_ = 0;
};

// Prints its text, then waits for a click.
class WaitDraw : public NormalDraw {
 public:
  using NormalDraw::NormalDraw;
  void draw() override;
};

// Prints a text written with escaped line breaks ("\" "n", as data texts hold them) one line
// at a time, waiting for a click after each; lines wider than the width are cut.
class LineFeedWaitDraw : public NormalDraw {
 public:
  using NormalDraw::NormalDraw;
  void draw() override;
};

// The text centred in the configured width.
class CenterDraw : public NormalDraw {
 public:
  using NormalDraw::NormalDraw;
  void draw() override;
};

// The text followed by spaces up to the configured width.
class LeftDraw : public NormalDraw {
 public:
  using NormalDraw::NormalDraw;
  void draw() override;
};

// The text against the right edge of the configured width; a text that nearly fills the
// width keeps one space in front of it, so neighbouring columns never touch.
class RightDraw : public NormalDraw {
 public:
  using NormalDraw::NormalDraw;
  void draw() override;
};

// The grade letter(s) of an experience value in the grade's own style ("levelg" ... "levelex").
class ExpLevelDraw : public NormalDraw {
 public:
  explicit ExpLevelDraw(double experience);
};

// "G" below 50 up to "EX" from 10000 on.
std::string experience_grade(double experience);

// Several objects side by side, centred as a group in `width` by their reported widths.
class CenterMergeDraw : public Drawable {
 public:
  explicit CenterMergeDraw(int width) : width_(width) {}
  DrawList draw_list;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

// Lists of centred texts and merged groups are sorted widest first with these.
bool operator>(const CenterDraw& a, const CenterDraw& b);
bool operator>(const CenterMergeDraw& a, const CenterMergeDraw& b);

// `count` copies of `text`; none when count <= 0.
std::string repeat_text(const std::string& text, int count);

}  // namespace velmora
