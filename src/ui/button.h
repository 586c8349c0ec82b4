#pragma once
// Clickable captions. Each draw prints a command through the command layer, so the caption's
// return text both selects it when typed and runs the bound action when chosen.
#include <string>

#include "core/commands.h"
#include "ui/drawable.h"

namespace velmora {

// A caption cut to `width` when it is wider ("abcdefgh" in 6 columns shows "abc~"), never
// padded. It reports the width of its full text.
class Button : public Drawable {
 public:
  Button() = default;
  Button(std::string text, std::string return_text, StyleList normal_style = "standard",
         StyleList on_mouse_style = "onbutton", CommandAction cmd_func = {})
      : text(std::move(text)),
        return_text(std::move(return_text)),
        normal_style(std::move(normal_style)),
        on_mouse_style(std::move(on_mouse_style)),
        cmd_func(std::move(cmd_func)) {}

  std::string text;
  std::string return_text;
  StyleList normal_style = "standard";
  StyleList on_mouse_style = "onbutton";
  CommandAction cmd_func;

  // Unset (0), the caption is cut to nothing: callers always give the column budget.
  void set_width(int width) { width_ = width; }
  int max_width() const { return width_; }
  int width() const override;
  void draw() override;

 private:
  int width_ = 0;
};

// Buttons are sorted by the width of their text.
bool operator<(const Button& a, const Button& b);

// A caption centred in `width`; a wider text is shown unchanged.
class CenterButton : public Drawable {
 public:
  CenterButton() = default;
  CenterButton(std::string text, std::string return_text, int width,
               StyleList normal_style = "standard", StyleList on_mouse_style = "onbutton",
               CommandAction cmd_func = {})
      : text(std::move(text)),
        return_text(std::move(return_text)),
        normal_style(std::move(normal_style)),
        on_mouse_style(std::move(on_mouse_style)),
        cmd_func(std::move(cmd_func)),
        width_(width) {}

  std::string text;
  std::string return_text;
  StyleList normal_style = "standard";
  StyleList on_mouse_style = "onbutton";
  CommandAction cmd_func;

  void set_width(int width) { width_ = width; }
  int width() const override { return width_; }
  void draw() override;

 protected:
  // The caption as printed.
  virtual std::string caption() const;
  int width_ = 0;
};

// A caption padded on the right to `width`, or cut to it (ending in "~") when wider.
class LeftButton : public CenterButton {
 public:
  using CenterButton::CenterButton;

 protected:
  std::string caption() const override;
};

}  // namespace velmora
