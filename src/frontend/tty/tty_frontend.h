#pragma once
// The terminal front-end: the game in a console, and the scripted-play interface. One order
// per input line (an empty line is Enter on an empty input line); end of input exits with 0.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "core/console_model.h"

namespace velmora {

// Pictures in a terminal: the text each picture id is drawn as (a bar's full and empty cells).
using PictureTexts = std::map<std::string, std::string>;

// Writes what the console model appends: ANSI styles when `ansi` is set, plain text otherwise.
class TtyView : public ConsoleView {
 public:
  TtyView(std::ostream& out, bool ansi, PictureTexts pictures = {})
      : out_(out), ansi_(ansi), pictures_(std::move(pictures)) {}
  void clear_text() override;
  void define_style(const StyleDefinition& style) override;
  void set_background(const std::string& color) override { background_ = color; }
  void append_text(const std::string& text, const StyleList& styles, int tag) override;
  void append_image(const std::string& image_name) override;
  // A live terminal rewrites the line in place; a transcript gets only the last state of the
  // line, written when something else follows or the session ends.
  void progress_line(const std::string& old_text, const std::string& text, const StyleList& styles) override;
  // A live terminal shows the mark on a line of its own and wipes it when the wait ends; a
  // transcript is read after every wait has ended and gets none.
  void show_wait_mark(const std::string& mark, const StyleList& styles) override;
  void hide_wait_mark(const std::string& mark) override;
  // Writes a progress line still held back from a transcript.
  void flush_progress();

  // A live terminal echoes what the player types where the cursor stands. Before the player
  // types, a line the game left open is ended, so the echo gets a line of its own...
  void before_typing();
  // ...which goes again once the line was read: the game prints the order itself.
  void erase_typed_line();

 private:
  std::string escape_for(const StyleList& styles) const;
  // Writes text of the game, dropping the line feed that `before_typing` already gave.
  void write(std::string_view text, const StyleList& styles);
  std::ostream& out_;
  bool ansi_;
  PictureTexts pictures_;
  std::string background_;
  std::map<std::string, StyleDefinition> styles_;
  std::string held_progress_;
  bool at_line_start_ = true;
  bool owed_line_feed_ = false;  // the game's next line feed was written already
  bool mark_on_screen_ = false;
};

// "#000", "#12abef" or a colour name -> "r;g;b" for a 24-bit ANSI escape; empty if unknown.
std::string ansi_rgb(const std::string& color);

// `caption` with the mark of a switched-on choice ("*"), put into its left padding if it has any.
std::string with_on_mark(const std::string& caption);

// Runs the terminal front-end on standard input and output; returns the exit status.
int run_tty_frontend(const std::function<void()>& start_logic, PictureTexts pictures = {});

// The same over any streams (tests): returns when `in` ends and the game is idle.
// `erase_typed_line` removes the terminal's echo of each typed line.
void run_tty_session(std::istream& in, std::ostream& out, bool ansi,
                     const std::function<void()>& start_logic, bool erase_typed_line = false,
                     PictureTexts pictures = {});

}  // namespace velmora
