/*
 * Fits a caption to its column budget and hands it to pcmd with the return text, styles and
 * action. CenterButton::draw goes through the virtual caption(), so LeftButton replaces only the
 * fitting.
 */
#include "ui/button.h"

#include "core/text.h"

namespace velmora {

int Button::width() const { return get_text_index(text); }

void Button::draw() {
  std::string caption = width_ < get_text_index(text) ? cut_text(text, width_) : text;
  pcmd(caption, return_text, cmd_func, normal_style, on_mouse_style);
}

bool operator<(const Button& a, const Button& b) { return a.width() < b.width(); }

std::string CenterButton::caption() const { return align(text, Just::center, false, 1, width_); }

void CenterButton::draw() { pcmd(caption(), return_text, cmd_func, normal_style, on_mouse_style); }

std::string LeftButton::caption() const {
  // A text exactly as wide as the budget is not cut.
  if (width_ < get_text_index(text)) return cut_text(text, width_);
  return align(text, Just::left, false, 1, width_);
}

}  // namespace velmora
