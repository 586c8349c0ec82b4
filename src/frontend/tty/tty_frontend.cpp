#include "frontend/tty/tty_frontend.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "core/commands.h"
#include "core/config.h"
#include "core/process_tree.h"
#include "core/window_input.h"
#include "core/world_tables.h"

namespace velmora {

namespace {

const std::map<std::string, std::string>& named_colours() {
  static const std::map<std::string, std::string> colours = {
      {"black", "0;0;0"},       {"white", "255;255;255"}, {"red", "255;0;0"},
      {"green", "0;128;0"},     {"blue", "0;0;255"},      {"yellow", "255;255;0"},
      {"cyan", "0;255;255"},    {"magenta", "255;0;255"}, {"gray", "128;128;128"},
      {"grey", "128;128;128"},  {"orange", "255;165;0"},  {"purple", "128;0;128"},
      {"pink", "255;192;203"},  {"gold", "255;215;0"},    {"silver", "192;192;192"},
      {"brown", "165;42;42"},   {"lime", "0;255;0"},      {"navy", "0;0;128"},
  };
  return colours;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Pictures have no pixels in a terminal: each id gets a stable colour of its own.
std::string picture_colour(const std::string& id) {
  unsigned hash = 2166136261u;
  for (unsigned char c : id) hash = (hash ^ c) * 16777619u;
  return std::to_string(96 + hash % 160) + ";" + std::to_string(96 + (hash >> 8) % 160) + ";" +
         std::to_string(96 + (hash >> 16) % 160);
}

}  // namespace

std::string ansi_rgb(const std::string& color) {
  if (color.size() == 4 || color.size() == 7) {
    if (color[0] == '#') {
      const std::size_t digits = color.size() == 4 ? 1 : 2;
      std::string rgb;
      for (std::size_t i = 0; i < 3; ++i) {
        int value = 0;
        for (std::size_t d = 0; d < digits; ++d) {
          const int v = hex_value(color[1 + i * digits + d]);
          if (v < 0) return {};
          value = value * 16 + v;
        }
        if (digits == 1) value *= 17;
        rgb += (i ? ";" : "") + std::to_string(value);
      }
      return rgb;
    }
  }
  std::string name;
  for (char c : color) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto it = named_colours().find(name);
  return it == named_colours().end() ? std::string() : it->second;
}

void TtyView::write(std::string_view text, const StyleList& styles) {
  if (owed_line_feed_ && !text.empty() && text.front() == '\n') text.remove_prefix(1);
  owed_line_feed_ = false;
  if (text.empty()) return;
  if (ansi_)
    out_ << escape_for(styles) << text << "\x1b[0m";
  else
    out_ << text;
  at_line_start_ = text.back() == '\n';
}

void TtyView::progress_line(const std::string& old_text, const std::string& text, const StyleList& styles) {
  if (!ansi_) {
    held_progress_ = text;
    return;
  }
  owed_line_feed_ = false;
  if (!old_text.empty()) out_ << "\r\x1b[2K";
  out_ << escape_for(styles) << text << "\x1b[0m";
  at_line_start_ = text.empty();
}

void TtyView::flush_progress() {
  if (held_progress_.empty()) return;
  const std::string text = std::move(held_progress_);
  held_progress_.clear();
  write(text, StyleList("standard"));
}

void TtyView::clear_text() {
  flush_progress();
  // A script's transcript keeps everything; a live terminal is wiped like the window.
  if (ansi_) out_ << "\x1b[0m\x1b[2J\x1b[H";
  at_line_start_ = true;
  owed_line_feed_ = false;
  mark_on_screen_ = false;
}

void TtyView::define_style(const StyleDefinition& style) { styles_[style.style_name] = style; }

std::string TtyView::escape_for(const StyleList& styles) const {
  // Later styles of the list override earlier ones, attribute by attribute.
  std::string foreground, background;
  bool bold = false, underline = false, italic = false;
  for (const auto& name : styles) {
    const auto it = styles_.find(name);
    if (it == styles_.end()) continue;
    if (!it->second.foreground.empty()) foreground = it->second.foreground;
    if (!it->second.background.empty()) background = it->second.background;
    bold = it->second.bold == "1";
    underline = it->second.underline == "1";
    italic = it->second.italic == "1";
  }
  std::string code = "\x1b[0";
  if (bold) code += ";1";
  if (italic) code += ";3";
  if (underline) code += ";4";
  if (const auto rgb = ansi_rgb(foreground); !rgb.empty()) code += ";38;2;" + rgb;
  if (background != background_)
    if (const auto rgb = ansi_rgb(background); !rgb.empty()) code += ";48;2;" + rgb;
  return code + "m";
}

std::string with_on_mark(const std::string& caption) {
  // In the padding before the caption where there is some, so the columns stay as counted.
  const auto first = caption.find_first_not_of(' ');
  if (first == std::string::npos || first == 0) return "*" + caption;
  std::string marked = caption;
  marked[first - 1] = '*';
  return marked;
}

void TtyView::append_text(const std::string& text, const StyleList& styles, int tag) {
  flush_progress();
  // A command that rests in the highlight look is a choice switched on (the instruction types
  // shown): the window tells it by its look alone, which a transcript cannot.
  if (tag != 0 && std::find(styles.begin(), styles.end(), "onbutton") != styles.end()) {
    write(with_on_mark(text), styles);
    return;
  }
  write(text, styles);
}

void TtyView::append_image(const std::string& image_name) {
  flush_progress();
  // A bar's cells are blocks, full or shaded, so a transcript reads like the live terminal
  // (where each picture also takes a colour of its own).
  const auto known = pictures_.find(image_name);
  const std::string cell = known == pictures_.end() ? "\u2588" : known->second;
  if (!ansi_) {
    write(cell, {});
    return;
  }
  owed_line_feed_ = false;
  out_ << "\x1b[38;2;" << picture_colour(image_name) << "m" << cell << "\x1b[0m";
  at_line_start_ = false;
}

void TtyView::show_wait_mark(const std::string& mark, const StyleList& styles) {
  if (!ansi_) return;
  flush_progress();
  // On a line of its own, where the typed Enter lands too; the text above stays as it is.
  if (!at_line_start_) {
    out_ << "\n";
    owed_line_feed_ = true;
  }
  out_ << escape_for(styles) << mark << "\x1b[0m";
  at_line_start_ = true;
  mark_on_screen_ = true;
}

void TtyView::hide_wait_mark(const std::string& /*mark*/) {
  if (!ansi_ || !mark_on_screen_) return;
  // The cursor still stands behind the mark: nothing was typed on its line.
  out_ << "\r\x1b[2K";
  mark_on_screen_ = false;
}

void TtyView::before_typing() {
  if (!ansi_ || mark_on_screen_ || at_line_start_) return;
  out_ << "\n";
  owed_line_feed_ = true;
  at_line_start_ = true;
}

void TtyView::erase_typed_line() {
  // The echo ended with a line feed: the typed line is the one above, the mark's if one was
  // shown. Only what the player typed is wiped.
  out_ << "\x1b[1A\x1b[2K";
  mark_on_screen_ = false;
  at_line_start_ = true;
}

void run_tty_session(std::istream& in, std::ostream& out, bool ansi,
                     const std::function<void()>& start_logic, bool erase_typed_line, PictureTexts pictures) {
  std::mutex model_mutex;
  TtyView view(out, ansi, std::move(pictures));
  ConsoleModel model(window_input(cache()), put_order, config_normal().text_hight);
  model.set_view(&view);

  auto drain = [&] {
    std::lock_guard lock(model_mutex);
    for (auto& message : display_queue().take_all()) model.apply(message);
    out.flush();
  };

  std::atomic<bool> running = true;
  // Output appears while the game works (long generation shows its progress).
  std::thread printer([&] {
    while (running) {
      if (display_queue().wait_nonempty_for(std::chrono::milliseconds(20))) drain();
    }
  });

  start_logic();
  std::string line;
  // Each order goes in only once the game waits for input again, so a script plays the same
  // way however fast it is fed.
  while (true) {
    while (!wait_until_idle(100)) {
    }
    drain();
    if (erase_typed_line) {
      std::lock_guard lock(model_mutex);
      view.before_typing();
      out.flush();
    }
    if (!std::getline(in, line)) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::lock_guard lock(model_mutex);
    // The game echoes every order itself, as the window does; the terminal's own echo of the
    // typed line would show it twice.
    if (erase_typed_line) {
      view.erase_typed_line();
      out.flush();
    }
    model.set_input(line);
    model.send_input();
  }
  running = false;
  printer.join();
  drain();
  std::lock_guard lock(model_mutex);
  view.flush_progress();
  out.flush();
}

int run_tty_frontend(const std::function<void()>& start_logic, PictureTexts pictures) {
  std::ios::sync_with_stdio(false);
  const bool ansi = isatty(STDOUT_FILENO) != 0;
  run_tty_session(std::cin, std::cout, ansi, start_logic, ansi && isatty(STDIN_FILENO) != 0, std::move(pictures));
  std::cout.flush();
  std::fflush(nullptr);
  // As the window does on closing: no save writer outlives the game.
  terminate_descendants();
  // The logic thread still waits for input; end the process without unwinding under it.
  std::_Exit(0);
}

}  // namespace velmora
