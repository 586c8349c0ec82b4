/*
 * Prints horizontal rules, plain or with a title set into them. Each draw measures the title or
 * line text first and works out from width_ how many repeats of the line text to print.
 */
#include "ui/line_draw.h"

#include <algorithm>
#include <stdexcept>

#include "core/text.h"
#include "ui/text_draw.h"

namespace velmora {

LineDraw::LineDraw(std::string text, int width, StyleList style)
    : text(std::move(text)), style(std::move(style)), width_(width) {}

void LineDraw::draw() {
  int unit = get_text_index(text);
  // A rule of nothing would repeat forever; it can only come from a screen's own mistake.
  if (unit <= 0) throw std::logic_error("LineDraw: the line text \"" + text + "\" has no width");
  // Whole repeats only: a text 2 columns wide in a width of 81 is printed 40 times, leaving one
  // column free.
  era_print(repeat_text(text, width_ / unit) + "\n", style);
}

TitleLineDraw::TitleLineDraw(std::string title, int width, std::string line, std::string frame,
                             StyleList style, StyleList title_style, StyleList frame_style)
    : title(std::move(title)),
      line(std::move(line)),
      frame(std::move(frame)),
      style(std::move(style)),
      title_style(std::move(title_style)),
      frame_style(std::move(frame_style)),
      width_(width) {}

void TitleLineDraw::draw() {
  NormalDraw title_part(" " + title + " ", width_, title_style);
  // Width 40 with a title part of 10 leaves 30, so 15 a side; a frame of 2 then leaves 13 repeats
  // of line. An odd remainder loses one column to the division.
  int free = std::max(0, width_ - title_part.width());
  NormalDraw frame_part(frame, free / 2, frame_style);
  int line_length = std::max(0, free / 2 - frame_part.width());
  NormalDraw line_part(repeat_text(line, line_length), 0, style);
  line_part.draw();
  frame_part.draw();
  title_part.draw();
  frame_part.draw();
  line_part.draw();
  era_print("\n", style);
}

LittleTitleLineDraw::LittleTitleLineDraw(std::string title, int width, std::string line,
                                         StyleList style, StyleList title_style)
    : title(std::move(title)),
      line(std::move(line)),
      style(std::move(style)),
      title_style(std::move(title_style)),
      width_(width) {}

void LittleTitleLineDraw::draw() {
  NormalDraw title_part(title, width_, title_style);
  int title_width = title_part.width();
  // Puts the title's end at a quarter of the width: with width 80 and a title of 8, 12 repeats go
  // before it and 60 after. A title wider than the quarter starts at the left edge.
  int before = std::max(0, width_ / 4 - title_width);
  era_print(repeat_text(line, before), style);
  title_part.draw();
  era_print(repeat_text(line, width_ - title_width - before), style);
  // With line_feed off, whatever is printed next continues on the same row.
  if (line_feed) era_print("\n", style);
}

}  // namespace velmora
