#pragma once
// The terminal front-end: the game in a console, and the scripted-play interface. One order
// per input line (an empty line is Enter on an empty input line); end of input exits with 0.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "core/console_model.h"

namespace velmora {

// Writes what the console model appends: ANSI styles when `ansi` is set, plain text otherwise.
class TtyView : public ConsoleView {
 public:
  TtyView(std::ostream& out, bool ansi) : out_(out), ansi_(ansi) {}
  void clear_text() override;
  void define_style(const StyleDefinition& style) override;
  void set_background(const std::string& color) override { background_ = color; }
  void append_text(const std::string& text, const StyleList& styles, int tag) override;
  void append_image(const std::string& image_name) override;
  // A live terminal rewrites the line in place; a transcript gets only the last state of the
  // line, written when something else follows or the session ends.
  void progress_line(const std::string& old_text, const std::string& text, const StyleList& styles) override;
  // Writes a progress line still held back from a transcript.
  void flush_progress();

 private:
  std::string escape_for(const StyleList& styles) const;
  std::ostream& out_;
  bool ansi_;
  std::string background_;
  std::map<std::string, StyleDefinition> styles_;
  std::string held_progress_;
};

// "#000", "#12abef" or a colour name -> "r;g;b" for a 24-bit ANSI escape; empty if unknown.
std::string ansi_rgb(const std::string& color);

// Runs the terminal front-end on standard input and output; returns the exit status.
int run_tty_frontend(const std::function<void()>& start_logic);

// The same over any streams (tests): returns when `in` ends and the game is idle.
// `erase_typed_line` removes the terminal's echo of each typed line.
void run_tty_session(std::istream& in, std::ostream& out, bool ansi,
                     const std::function<void()>& start_logic, bool erase_typed_line = false);

}  // namespace velmora
