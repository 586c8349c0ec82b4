#pragma once
// Everything the game window does that is not drawing pixels: the text and its style runs,
// the command map, scroll-back trimming, the order history and the mouse and wait flags.
// The Qt window and the terminal front-end are thin views over this model; it runs in the
// front-end's thread and is unit-tested without any toolkit.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/display.h"

namespace velmora {

struct WindowInput;

// What a view must mirror. Tags are the model's names for command ranges (never reused).
class ConsoleView {
 public:
  virtual ~ConsoleView() = default;
  virtual void clear_text() {}
  virtual void clear_input() {}
  virtual void set_background(const std::string& /*color*/) {}
  virtual void define_style(const StyleDefinition& /*style*/) {}
  // Appends text carrying the styles; `tag` is non-zero for a command's caption.
  virtual void append_text(const std::string& /*text*/, const StyleList& /*styles*/,
                           int /*tag*/) {}
  virtual void append_image(const std::string& /*image_name*/) {}
  // The command's range loses its tag and styles and takes the style "standard".
  virtual void command_to_plain(int /*tag*/) {}
  // The styles of a command's range change (hover in and out).
  virtual void restyle_command(int /*tag*/, const StyleList& /*remove*/,
                               const StyleList& /*add*/) {}
  // Deletes the first `line_feeds` lines (everything up to and including that many line feeds).
  virtual void trim_lines(int /*line_feeds*/) {}
  // The input line now shows `text` (history browsing, command clicks).
  virtual void show_input(const std::string& /*text*/) {}
  // The advancing line: `old_text` (empty for a new line) is the text of the previous one,
  // still the last thing shown, to be replaced by `text`. A view that cannot replace text
  // appends the new one.
  virtual void progress_line(const std::string& old_text, const std::string& text, const StyleList& styles) {
    (void)old_text;
    append_text(text, styles, 0);
  }
  // The game waits for a click or Enter: show `mark` after the text, in `styles`, until
  // `hide_wait_mark` takes it away again. The mark is no part of the text or the scroll-back.
  virtual void show_wait_mark(const std::string& /*mark*/, const StyleList& /*styles*/) {}
  virtual void hide_wait_mark(const std::string& /*mark*/) {}
};

// The id of a picture file: its name without every trailing ".", "p", "n" and "g", so
// bar.png is "bar" while sign.png becomes "si". Data tables name pictures by these ids.
std::string image_id_for_file(const std::string& file_name);

class ConsoleModel {
 public:
  static constexpr int history_limit = 21;

  // `input` is the part of the world state the window writes (never the whole `Cache`);
  // `post_order` puts an order on the order queue; `text_hight` sets the scroll-back limit.
  ConsoleModel(WindowInput& input, std::function<void(std::string)> post_order, int text_hight);

  void set_view(ConsoleView* view) { view_ = view; }

  // Applies one display message, members in their fixed order.
  void apply(const DisplayMessage& message);

  // Input line and keys.
  void set_input(std::string text) { input_ = std::move(text); }
  const std::string& input() const { return input_; }
  void send_input();
  void key_up();
  void key_down();

  // Mouse. `tag` is the command under the pointer, if any.
  void pointer_enter(int tag);
  void pointer_leave(int tag);
  void left_click(std::optional<int> tag);
  void right_click(std::optional<int> tag);

  // Reading the model (views and tests).
  struct Run {
    std::string text;
    StyleList styles;
    int tag = 0;             // command tag, 0 for plain text
    std::string image_name;  // non-empty for a picture
  };
  const std::deque<Run>& runs() const { return runs_; }
  std::string plain_text() const;
  int line_feeds() const { return line_feeds_; }
  // Command number -> tag of its live caption.
  const std::map<std::string, int>& commands() const { return command_tags_; }
  std::optional<std::string> command_number(int tag) const;
  // The mark of the wait in progress, if the game waits for a click or Enter.
  const std::optional<std::string>& wait_mark() const { return wait_mark_; }

 private:
  void append(const ContentItem& item);
  void print_command(const ContentItem& item);
  void make_plain(const std::string& number);
  void make_all_plain();
  void trim_scrollback();
  void forget_commands_without_text();
  void click(std::optional<int> tag);
  void show_progress(std::string text);
  void end_wait_mark();

  WindowInput& shared_;  // the window-written part of the world state, nothing more
  std::function<void(std::string)> post_order_;
  int text_hight_;
  ConsoleView* view_ = nullptr;
  ConsoleView null_view_;
  ConsoleView& view() { return view_ ? *view_ : null_view_; }

  std::deque<Run> runs_;
  int line_feeds_ = 0;
  std::string input_;
  int next_tag_ = 1;
  std::map<std::string, int> command_tags_;  // number -> tag
  std::map<int, std::string> tag_numbers_;   // tag -> number
  // The styles a command shows while the pointer is away and over it.
  struct CommandLook {
    StyleList normal;
    StyleList on;
  };
  std::map<int, CommandLook> tag_looks_;
  // Whether the last run is the advancing line, so that the next one replaces it.
  bool progress_open_ = false;
  std::optional<std::string> wait_mark_;
};

}  // namespace velmora
