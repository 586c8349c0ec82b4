#include "world/map_drawing.h"

#include <string>

#include "core/cache.h"
#include "core/text.h"

namespace velmora {

namespace {

constexpr std::string_view kOpenTag = "<mapbutton>";
constexpr std::string_view kCloseTag = "</mapbutton>";

void add_piece(MapDrawLine& line, std::string text, int is_button) {
  line.width += get_text_index(text);
  line.draw_list.push_back(MapDrawText{std::move(text), is_button});
}

MapDrawLine parse_line(std::string_view line_text) {
  MapDrawLine line;
  std::string text_buffer;
  std::string button_buffer;
  bool in_button = false;
  std::size_t i = 0;
  while (i < line_text.size()) {
    std::string_view rest = line_text.substr(i);
    if (!in_button) {
      if (rest.starts_with(kOpenTag)) {
        if (!text_buffer.empty()) add_piece(line, std::move(text_buffer), 0);
        text_buffer.clear();
        in_button = true;
        i += kOpenTag.size();
        continue;
      }
      text_buffer += line_text[i];
    } else {
      if (rest.starts_with(kCloseTag)) {
        add_piece(line, std::move(button_buffer), 1);
        button_buffer.clear();
        in_button = false;
        i += kCloseTag.size();
        continue;
      }
      button_buffer += line_text[i];
    }
    ++i;
  }
  // A button still open at the end of its line is dropped with its text.
  if (!text_buffer.empty()) add_piece(line, std::move(text_buffer), 0);
  return line;
}

}  // namespace

MapDraw get_print_map_data(std::string_view map_draw) {
  // Tags are plain ASCII, so scanning bytes never splits a multi-byte character: a tag can
  // only match at the start of a character, and text between tags is copied byte for byte.
  MapDraw draw;
  std::size_t start = 0;
  while (true) {
    std::size_t feed = map_draw.find('\n', start);
    draw.draw_text.push_back(parse_line(map_draw.substr(start, feed - start)));
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  return draw;
}

}  // namespace velmora
