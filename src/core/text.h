#pragma once
// Measuring text in display columns and padding it: every screen is laid out with these.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Style names whose tags "<name>" and "</name>" are stripped before measuring. Filled from
// the FontConfig table when the game data is loaded.
void set_style_tag_names(std::vector<std::string> names);
// The text without the tags of the registered style names, as measured: for each name in
// registration order, when "<name>" occurs, every "<name>" and "</name>" is removed.
std::string strip_style_tags(std::string_view text);

// Display width in columns: 2 for wide East Asian characters, 0 for combining and format
// characters, -1 for other control characters (so a line feed counts -1); never below 0.
int get_text_index(std::string_view text);
// Columns of one code point, as get_text_index counts it (-1 for a control character).
int code_point_columns(char32_t code_point);

enum class Just { left, right, center };
// Pads `text` to the width `text_width` (when > 0) or else the setting text_width / columns.
std::string align(std::string_view text, Just just = Just::left, bool only_fix = false,
                  int columns = 1, double text_width = 0);

// "[007]": the bracketed id in front of numbered commands.
std::string id_index(long long now_id);
// "+3", "+0", "-2".
std::string number_to_symbol_string(double value);
std::string number_to_symbol_string(long long value);
// Compact number text: 999, +1K, +12K, -1K...
std::string get_value_text(double value);
std::string get_value_text(long long value);
// How many entries of at most `longest` columns go to a row of `width` columns, at most
// `wanted` and at least 1, so that each keeps a free column before the next: a cut entry can
// hide what tells two apart, and entries filling their cells run together.
int columns_that_fit(int longest, int width, int wanted);
// Cuts a caption to at most `width` columns, ending it in "~" ("abcdefgh", 6 -> "abc~").
std::string cut_text(std::string_view text, int width);

// Splits UTF-8 text into its characters (code point by code point).
std::vector<std::string_view> utf8_characters(std::string_view text);

}  // namespace velmora
