/*
 * Lays out lists of choices as buttons and records the return texts that select them. Each set
 * rebuilds the panel's buttons from parallel lists matched by position, and draw prints the stored
 * result. OneMessageAndSingleColumnButton numbers its entries and delegates to a
 * SingleColumnButton; the two row panels split their texts into groups and share draw_rows.
 */
#include "ui/button_panel.h"

#include <algorithm>

#include "core/config.h"
#include "core/text.h"
#include "core/values.h"

namespace velmora {

namespace {
void draw_rows(std::vector<DrawList>& rows) {
  for (auto& row : rows) {
    for (auto& item : row) item->draw();
    era_print("\n");
  }
}
}  // namespace

void SingleColumnButton::set(const std::vector<std::string>& button_texts,
                             const std::vector<std::string>& return_texts,
                             const StyleList& normal_style, const StyleList& onbutton_style) {
  button_list.clear();
  return_list.clear();
  // Lists of unequal length are paired up to the shorter one; the surplus is ignored.
  std::size_t count = std::min(button_texts.size(), return_texts.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The comparison includes max_height itself: a value of 2 gives buttons to positions 0, 1 and
    // 2.
    if (static_cast<long long>(i) <= max_height) {
      Button button(button_texts[i], return_texts[i], normal_style, onbutton_style);
      // A new Button has a budget of 0 columns, which would cut its caption to nothing.
      button.set_width(width_);
      button_list.push_back(std::move(button));
    }
    return_list[return_texts[i]] = button_texts[i];
  }
}

int SingleColumnButton::width() const {
  int widest = 0;
  for (const auto& button : button_list) widest = std::max(widest, button.width());
  return widest;
}

void SingleColumnButton::draw() {
  for (auto& button : button_list) {
    button.draw();
    era_print("\n");
  }
}

void OneMessageAndSingleColumnButton::set(const std::vector<std::string>& button_list,
                                          const std::string& message_text, int start_id) {
  int text_width = config_normal().text_width;
  std::vector<std::string> captions;
  std::vector<std::string> return_texts;
  return_list.clear();
  for (std::size_t i = 0; i < button_list.size(); ++i) {
    long long id = start_id + static_cast<long long>(i);
    captions.push_back(id_index(id) + button_list[i]);
    return_texts.push_back(std::to_string(id));
    // Keeps the text without its number, whereas buttons.return_list, filled from captions, holds
    // the numbered form.
    return_list[return_texts.back()] = button_list[i];
  }
  message = NormalDraw(message_text, text_width);
  buttons = SingleColumnButton();
  buttons.set_width(text_width);
  // Set before buttons.set, which reads it; the entry count is high enough for every entry to get
  // a button.
  buttons.max_height = static_cast<int>(button_list.size());
  buttons.set(captions, return_texts);
}

std::vector<std::string> OneMessageAndSingleColumnButton::returns() const {
  std::vector<std::string> keys;
  for (const auto& [key, text] : return_list) keys.push_back(key);
  return keys;
}

void OneMessageAndSingleColumnButton::draw() {
  message.draw();
  era_print("\n");
  buttons.draw();
}

void CenterDrawButtonListPanel::set(const std::vector<std::string>& text_list,
                                    const std::vector<std::string>& returns, int width,
                                    int column, const std::string& null_text, Action cmd_func) {
  width_ = width;
  return_list = returns;
  draw_list.clear();
  std::size_t index = 0;
  // A column count of 0 or below is treated as 1.
  for (const auto& group :
       list_of_groups(text_list, static_cast<std::size_t>(std::max(1, column)))) {
    // Divides by the row's own size, so a row with fewer entries gets wider cells. Three entries
    // in 80 columns get 26 each, and the remaining 2 stay unused.
    int cell = width / static_cast<int>(group.size());
    DrawList row;
    for (const auto& text : group) {
      if (text == null_text) {
        row.push_back(std::make_unique<CenterDraw>(text, cell, "onbutton"));
      } else {
        // An entry beyond the end of returns still becomes a button, with an empty return text.
        std::string return_text = index < returns.size() ? returns[index] : std::string();
        CommandAction action;
        // The lambda holds its own copies because it runs after set has returned. Without a
        // cmd_func the action stays empty, as calling an empty std::function would throw.
        if (cmd_func) action = [cmd_func, return_text] { cmd_func(return_text); };
        row.push_back(std::make_unique<CenterButton>(text, return_text, cell, "standard",
                                                     "onbutton", std::move(action)));
      }
      // Counts null_text entries too and runs on across rows, which keeps index in step with
      // returns.
      ++index;
    }
    draw_list.push_back(std::move(row));
  }
}

void CenterDrawButtonListPanel::draw() { draw_rows(draw_list); }

void LeftDrawIDButtonListPanel::set(const std::vector<std::string>& text_list, int start_id,
                                    int width, int column, const std::string& null_text,
                                    std::vector<CommandAction> actions) {
  width_ = width;
  // Each set describes the whole list: ids of an earlier set are no longer on the screen and
  // must not stay selectable.
  return_list.clear();
  draw_list.clear();
  std::size_t k = 0;
  for (const auto& group :
       list_of_groups(text_list, static_cast<std::size_t>(std::max(1, column)))) {
    int cell = width / static_cast<int>(group.size());
    DrawList row;
    for (const auto& text : group) {
      // With start_id 5 and three texts of which the second equals null_text, the ids are 5, 6 and
      // 7, and return_list ends up as "5" and "7".
      long long id = start_id + static_cast<long long>(k);
      std::string caption = id_index(id) + text;
      // Compares the bare text, since caption already carries the number and would not match.
      if (text == null_text) {
        row.push_back(std::make_unique<LeftDraw>(caption, cell, "onbutton"));
      } else {
        // actions may be shorter than text_list; the entries past its end get an empty action but
        // stay selectable.
        CommandAction action = k < actions.size() ? actions[k] : CommandAction();
        row.push_back(std::make_unique<LeftButton>(caption, std::to_string(id), cell, "standard",
                                                   "onbutton", std::move(action)));
        return_list.push_back(std::to_string(id));
      }
      ++k;
    }
    draw_list.push_back(std::move(row));
  }
}

void LeftDrawIDButtonListPanel::draw() { draw_rows(draw_list); }

}  // namespace velmora
