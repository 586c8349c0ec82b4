#include "world/map_drawing.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/place_records.h"
#include "core/text.h"
#include "core/world_tables.h"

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

namespace velmora {

namespace {

enum class GridKind { kArt, kLabel, kButton };

// One item of a drawing line on the character grid: a character of the drawing itself, a
// label, or a button. `x` and `width` are in columns.
struct GridItem {
  GridKind kind = GridKind::kArt;
  std::string text;
  int x = 0;
  int width = 0;
  std::string shown;      // a label's translation
  int shown_width = 0;
  int gap_left = 0;       // a label's free columns before it, as drawn originally
  int gap_right = -1;     // ... and after it (-1: nothing follows it on its line)
};

// An item placed on the grid, its translation and gaps not known yet.
GridItem placed_item(GridKind kind, std::string text, int x, int width) {
  GridItem item;
  item.kind = kind;
  item.text = std::move(text);
  item.x = x;
  item.width = width;
  return item;
}

struct GridLine {
  std::vector<GridItem> items;
  bool text_only = true;  // no button and no box-drawing character: a title or a note
};

bool is_space(const GridItem& item) { return item.kind == GridKind::kArt && item.text == " "; }

// Characters that belong to the drawing rather than to a label: box drawing and the title
// brackets.
bool is_drawing_character(char32_t point) {
  return (point >= 0x2500 && point <= 0x259F) || point == U'【' || point == U'】';
}

char32_t first_code_point(std::string_view character) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(character.data());
  if (bytes[0] < 0x80) return bytes[0];
  if (bytes[0] < 0xE0) return ((bytes[0] & 0x1Fu) << 6) | (bytes[1] & 0x3Fu);
  if (bytes[0] < 0xF0) return ((bytes[0] & 0x0Fu) << 12) | ((bytes[1] & 0x3Fu) << 6) | (bytes[2] & 0x3Fu);
  return ((bytes[0] & 0x07u) << 18) | ((bytes[1] & 0x3Fu) << 12) | ((bytes[2] & 0x3Fu) << 6) | (bytes[3] & 0x3Fu);
}

GridLine grid_line(const MapDrawLine& line) {
  GridLine grid;
  int x = 0;
  GridItem label;
  auto flush_label = [&] {
    if (label.text.empty()) return;
    label.kind = GridKind::kLabel;
    label.x = x;
    label.width = get_text_index(label.text);
    x += label.width;
    grid.items.push_back(std::move(label));
    label = GridItem{};
  };
  for (const MapDrawText& piece : line.draw_list) {
    if (piece.is_button) {
      flush_label();
      grid.text_only = false;
      grid.items.push_back(placed_item(GridKind::kButton, piece.text, x, get_text_index(piece.text)));
      x += grid.items.back().width;
      continue;
    }
    for (std::string_view character : utf8_characters(piece.text)) {
      const char32_t point = first_code_point(character);
      if (point != U' ' && !is_drawing_character(point)) {
        label.text += character;
        continue;
      }
      flush_label();
      if (point != U' ' && point != U'【' && point != U'】') grid.text_only = false;
      grid.items.push_back(placed_item(GridKind::kArt, std::string(character), x, code_point_columns(point)));
      x += grid.items.back().width;
    }
  }
  flush_label();
  return grid;
}

// The room of the label at `index`: from the end of the nearest item before it that is not
// a space to the start of the nearest such item after it (-1 when there is none).
std::pair<int, int> label_room(const GridLine& line, std::size_t index) {
  int left = 0;
  for (std::size_t i = index; i-- > 0;)
    if (!is_space(line.items[i])) {
      left = line.items[i].x + line.items[i].width;
      break;
    }
  int right = -1;
  for (std::size_t i = index + 1; i < line.items.size(); ++i)
    if (!is_space(line.items[i])) {
      right = line.items[i].x;
      break;
    }
  return {left, right};
}

// The character a horizontal line continues with to the right of `item`, or a space.
std::string filler_after(const GridItem& item) {
  if (item.kind != GridKind::kArt) return " ";
  static const std::vector<std::pair<std::string_view, std::string_view>> kLines = {
      {"─┌└├┬┴┼", "─"}, {"━┏┗┣┳┻╋", "━"}, {"═╔╚╠╦╩╬", "═"}};
  for (const auto& [continuing, line] : kLines)
    if (std::string_view(continuing).find(item.text) != std::string_view::npos) return std::string(line);
  return " ";
}

// Inserts `count` columns at column `at` of one line. An item that `at` falls inside takes
// them: a label's room grows, a button or a wide character keeps whole and the columns go
// after it. A line that ends at or before `at` is left as it is.
void insert_columns(GridLine& line, int at, int count) {
  for (std::size_t i = 0; i < line.items.size(); ++i) {
    GridItem& item = line.items[i];
    if (item.x + item.width <= at) continue;
    if (item.x < at && item.kind == GridKind::kLabel) {
      item.width += count;
      for (std::size_t j = i + 1; j < line.items.size(); ++j) line.items[j].x += count;
      return;
    }
    const std::size_t before = item.x < at ? i + 1 : i;
    const int column = item.x < at ? item.x + item.width : item.x;
    const std::string filler = before > 0 ? filler_after(line.items[before - 1]) : std::string(" ");
    for (std::size_t j = before; j < line.items.size(); ++j) line.items[j].x += count;
    std::vector<GridItem> added;
    for (int k = 0; k < count; ++k) added.push_back(placed_item(GridKind::kArt, filler, column + k, 1));
    line.items.insert(line.items.begin() + static_cast<long>(before), added.begin(), added.end());
    return;
  }
}

// Widens the drawing until every label fits its room. Each pass fixes one label and no
// room ever shrinks, so the passes end.
void make_room(std::vector<GridLine>& lines) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (GridLine& line : lines) {
      for (std::size_t i = 0; i < line.items.size() && !changed; ++i) {
        const GridItem& label = line.items[i];
        if (label.kind != GridKind::kLabel) continue;
        const auto [left, right] = label_room(line, i);
        if (right < 0) continue;  // nothing follows: the line just grows
        const int needed = label.shown_width + std::min(label.gap_left, 1) + std::min(label.gap_right, 1);
        if (right - left >= needed) continue;
        const int at = label.x + label.width;
        const int count = needed - (right - left);
        if (line.text_only) {
          insert_columns(line, at, count);
        } else {
          for (GridLine& other : lines)
            if (!other.text_only) insert_columns(other, at, count);
        }
        changed = true;
      }
      if (changed) break;
    }
  }
}

MapDrawLine draw_line(const GridLine& line) {
  // Everything but spaces at its column; spaces are what is left between.
  std::vector<std::pair<int, const GridItem*>> placed;
  for (std::size_t i = 0; i < line.items.size(); ++i) {
    const GridItem& item = line.items[i];
    if (is_space(item)) continue;
    int x = item.x;
    if (item.kind == GridKind::kLabel) {
      const auto [left, right] = label_room(line, i);
      if (item.gap_left == 0 || right < 0)
        x = left + item.gap_left;
      else if (item.gap_right == 0)
        x = right - item.shown_width;
      else
        x = left + (right - left - item.shown_width) / 2;
    }
    placed.emplace_back(x, &item);
  }
  MapDrawLine out;
  std::string text;
  int column = 0;
  auto add_text = [&](const std::string& piece) { text += piece; };
  for (const auto& [x, item] : placed) {
    if (x > column) add_text(std::string(static_cast<std::size_t>(x - column), ' '));
    if (item->kind == GridKind::kButton) {
      if (!text.empty()) add_piece(out, std::move(text), 0);
      text.clear();
      add_piece(out, item->text, 1);
    } else {
      add_text(item->kind == GridKind::kLabel ? item->shown : item->text);
    }
    column = std::max(column, x) + (item->kind == GridKind::kLabel ? item->shown_width : item->width);
  }
  // Trailing spaces keep lines of one width at one width: each line is centred on its own.
  const int end = line.items.empty() ? 0 : line.items.back().x + line.items.back().width;
  if (end > column) add_text(std::string(static_cast<std::size_t>(end - column), ' '));
  if (!text.empty()) add_piece(out, std::move(text), 0);
  return out;
}

}  // namespace

MapDraw translate_map_drawing(const MapDraw& draw, const std::function<std::string(const std::string&)>& translate) {
  std::vector<GridLine> lines;
  for (const MapDrawLine& source : draw.draw_text) {
    GridLine line = grid_line(source);
    for (std::size_t i = 0; i < line.items.size(); ++i) {
      GridItem& item = line.items[i];
      if (item.kind != GridKind::kLabel) continue;
      const auto [left, right] = label_room(line, i);
      item.gap_left = item.x - left;
      item.gap_right = right < 0 ? -1 : right - (item.x + item.width);
      item.shown = translate(item.text);
      item.shown_width = get_text_index(item.shown);
    }
    lines.push_back(std::move(line));
  }
  make_room(lines);
  MapDraw out;
  for (const GridLine& line : lines) out.draw_text.push_back(draw_line(line));
  return out;
}

}  // namespace velmora
