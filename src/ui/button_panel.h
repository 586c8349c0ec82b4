#pragma once
// Panels of buttons: a single column of choices (with or without a message above it) and
// buttons laid out in rows. Each exposes the return texts the screen then waits for.
#include <functional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/ordered.h"
#include "ui/button.h"
#include "ui/drawable.h"
#include "ui/text_draw.h"

namespace velmora {

// Buttons one per line, all `width` columns wide.
class SingleColumnButton : public Drawable {
 public:
  int max_height = 0;
  std::vector<Button> button_list;
  // return text -> button text, for every entry, including those beyond max_height.
  OrderedMap<std::string, std::string> return_list;

  void set_width(int width) { width_ = width; }
  // Entries past position max_height get a return text but no button.
  void set(const std::vector<std::string>& button_texts,
           const std::vector<std::string>& return_texts, const StyleList& normal_style = "standard",
           const StyleList& onbutton_style = "onbutton");
  // The widest button.
  int width() const override;
  int height() const { return static_cast<int>(button_list.size()); }
  void draw() override;

 private:
  int width_ = 0;
};

// A message, then "[000]first", "[001]second", ... one per line; each answer maps to its text.
class OneMessageAndSingleColumnButton : public Drawable {
 public:
  void set(const std::vector<std::string>& button_list, const std::string& message,
           int start_id = 0);
  NormalDraw message;
  SingleColumnButton buttons;
  // return text ("0", "1", ...) -> the entry's own text, without its id.
  OrderedMap<std::string, std::string> return_list;
  // The return texts in order, as askfor_all takes them.
  std::vector<std::string> returns() const;
  int width() const override { return buttons.width(); }
  void draw() override;
};

// Buttons in rows of `column`, each row's cells sharing `width` equally. An entry whose text
// is `null_text` is shown in the hover look without a command (the current tab of a tab bar).
class CenterDrawButtonListPanel : public Drawable {
 public:
  using Action = std::function<void(const std::string& return_text)>;
  void set(const std::vector<std::string>& text_list, const std::vector<std::string>& return_list,
           int width, int column, const std::string& null_text = "", Action cmd_func = {});
  std::vector<DrawList> draw_list;
  std::vector<std::string> return_list;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

// Numbered buttons "[007]text" in rows of `column`; entry k carries the id start_id + k and
// runs actions[k] when chosen. Entries equal to `null_text` keep their id but are not clickable.
class LeftDrawIDButtonListPanel : public Drawable {
 public:
  void set(const std::vector<std::string>& text_list, int start_id, int width, int column,
           const std::string& null_text = "", std::vector<CommandAction> actions = {});
  // The same with one function applied to each entry's own argument.
  template <class Func, class Arg>
  void set(const std::vector<std::string>& text_list, int start_id, int width, int column,
           const std::string& null_text, Func cmd_func, const std::vector<Arg>& func_args) {
    std::vector<CommandAction> actions;
    actions.reserve(func_args.size());
    for (const auto& arg : func_args) actions.emplace_back([cmd_func, arg] { cmd_func(arg); });
    set(text_list, start_id, width, column, null_text, std::move(actions));
  }
  std::vector<DrawList> draw_list;
  // The ids of the buttons, in decimal.
  std::vector<std::string> return_list;
  int width() const override { return width_; }
  void draw() override;

 private:
  int width_ = 0;
};

}  // namespace velmora
