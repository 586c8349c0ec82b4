#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>

#include <utf8proc.h>

#include "core/config.h"

namespace velmora {

namespace {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

// Measuring runs for every piece of every screen, and most pieces carry no tag at all, so
// the registered names are also indexed by text: a tag found in the text is looked up
// instead of trying every name in turn.
struct StyleTags {
  std::vector<std::string> names;
  std::unordered_map<std::string, std::vector<std::size_t>, StringHash, std::equal_to<>> order;
  // A name holding "<" or ">" cannot be found by reading tags out of the text; then every
  // name is tried in turn.
  bool scan_every_name = false;
};

StyleTags& style_tags() {
  static StyleTags tags;
  return tags;
}

// Removes every occurrence of `pattern` in one left-to-right pass (a removal can join the
// text around it into a new occurrence; that one stays, as in a plain replace).
void remove_all(std::string& text, std::string_view pattern) {
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(pattern); at != std::string::npos;
       at = text.find(pattern, from)) {
    result.append(text, from, at - from);
    from = at + pattern.size();
  }
  result.append(text, from, std::string::npos);
  text = std::move(result);
}

void remove_tags_of(std::string& text, const std::string& name) {
  remove_all(text, "<" + name + ">");
  remove_all(text, "</" + name + ">");
}

// The lowest registration index at or after `from` whose opening tag occurs in `text`.
std::size_t first_tagged_name(std::string_view text, std::size_t from, const StyleTags& tags) {
  std::size_t best = std::string::npos;
  std::size_t open = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      open = i;
    } else if (text[i] == '>' && open != std::string_view::npos) {
      auto found = tags.order.find(text.substr(open + 1, i - open - 1));
      if (found != tags.order.end()) {
        auto index = std::lower_bound(found->second.begin(), found->second.end(), from);
        if (index != found->second.end()) best = std::min(best, *index);
      }
      open = std::string_view::npos;
    }
  }
  return best;
}

// Width of one code point; see get_text_index.
int code_point_width(utf8proc_int32_t cp) {
  if (cp == 0) return 0;
  if (cp < 32 || (cp >= 127 && cp < 160)) return -1;
  if (cp < 127) return 1;
  // Common ideographs, most of every Chinese line, are all wide: skip the property lookup.
  if (cp >= 0x4E00 && cp <= 0x9FFF) return 2;
  // Conjoining vowels and final consonants of Hangul join the syllable before them.
  if ((cp >= 0x1160 && cp <= 0x11FF) || (cp >= 0xD7B0 && cp <= 0xD7FF)) return 0;
  const utf8proc_property_t* property = utf8proc_get_property(cp);
  switch (property->category) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_CF:
      return 0;
    default:
      return utf8proc_charwidth(cp);
  }
}

// Decodes one code point at the start of `text`; a malformed byte counts as one character
// of its own (shown as a replacement mark, one column wide).
std::size_t next_code_point(std::string_view text, utf8proc_int32_t& cp) {
  auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                 static_cast<utf8proc_ssize_t>(text.size()), &cp);
  if (length <= 0) {
    cp = 0xFFFD;
    return 1;
  }
  return static_cast<std::size_t>(length);
}

int raw_width(std::string_view text) {
  int total = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      total += code_point_width(byte);
      ++at;
      continue;
    }
    utf8proc_int32_t cp = 0;
    at += next_code_point(text.substr(at), cp);
    total += code_point_width(cp);
  }
  return total;
}

// The whole part of a real number in decimal, exact also for values beyond 64 bits.
std::string whole_part_text(double value) {
  double whole = std::trunc(value);
  if (whole == 0) return "0";
  // The largest finite double has 309 digits.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

// Rounds to two decimals exactly as decimal rounding of the stored binary value (ties of
// exactly representable values go to even).
double round_to_cents(double value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return std::strtod(buffer, nullptr);
}

// The shortest text that reads back as the same value, written the way players see reals
// everywhere in the game: "5.0", "2.5", "0.0001", "1e-05", "1e+16".
std::string real_text(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::scientific);
  std::string scientific(buffer, end);
  std::size_t e = scientific.find('e');
  bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  int exponent = std::stoi(scientific.substr(e + 1));

  std::string text = negative ? "-" : "";
  if (exponent >= -4 && exponent < 16) {
    if (exponent < 0) {
      text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
      auto whole_digits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole_digits) {
        text += digits + std::string(whole_digits - digits.size(), '0') + ".0";
      } else {
        text += digits.substr(0, whole_digits) + "." + digits.substr(whole_digits);
      }
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "e%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return text + exponent_text;
}

// The thousands-letter form of a whole-part text `whole` that is too long to show as is.
std::string with_thousands_letter(const std::string& whole, bool positive) {
  static constexpr std::string_view letters = "KMGTPEZYBND";
  std::size_t k = std::min<std::size_t>((whole.size() - (positive ? 1 : 2)) / 3, 10);
  std::string shown = whole.substr(0, whole.size() - 3 * k) + letters[k - 1];
  return positive ? "+" + shown : shown;
}

}  // namespace

void set_style_tag_names(std::vector<std::string> names) {
  StyleTags tags;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].find_first_of("<>") != std::string::npos) tags.scan_every_name = true;
    tags.order[names[i]].push_back(i);
  }
  tags.names = std::move(names);
  style_tags() = std::move(tags);
}

std::string strip_style_tags(std::string_view text) {
  const StyleTags& tags = style_tags();
  std::string result(text);
  if (text.find('<') == std::string_view::npos) return result;
  if (tags.scan_every_name) {
    for (const auto& name : tags.names)
      if (result.find("<" + name + ">") != std::string::npos) remove_tags_of(result, name);
    return result;
  }
  // Same outcome as trying every name in order: each step finds, in the text as it is now,
  // the earliest name after the one just handled whose opening tag occurs.
  for (std::size_t next = first_tagged_name(result, 0, tags); next != std::string::npos;
       next = first_tagged_name(result, next + 1, tags)) {
    remove_tags_of(result, tags.names[next]);
  }
  return result;
}

int code_point_columns(char32_t code_point) {
  return code_point_width(static_cast<utf8proc_int32_t>(code_point));
}

int get_text_index(std::string_view text) {
  int width = text.find('<') == std::string_view::npos ? raw_width(text)
                                                       : raw_width(strip_style_tags(text));
  return std::max(width, 0);
}

std::string align(std::string_view text, Just just, bool only_fix, int columns,
                  double text_width) {
  int target = 0;
  if (text_width > 0) {
    target = static_cast<int>(text_width);
  } else {
    target = config_normal().text_width / std::max(columns, 1);
  }
  int fill = target - get_text_index(text);
  if (fill <= 0) return only_fix ? std::string() : std::string(text);
  switch (just) {
    case Just::left:
      return only_fix ? std::string(fill, ' ') : std::string(text) + std::string(fill, ' ');
    case Just::right:
      return only_fix ? std::string(fill, ' ') : std::string(fill, ' ') + std::string(text);
    case Just::center: {
      // Spaces go alternately left and right, the first to the left.
      std::string left((fill + 1) / 2, ' ');
      if (only_fix) return left;
      return left + std::string(text) + std::string(fill / 2, ' ');
    }
  }
  return std::string(text);
}

std::string id_index(long long now_id) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "[%03lld]", now_id);
  return buffer;
}

std::string number_to_symbol_string(double value) {
  if (value == 0) value = 0.0;  // no "+-0.0"
  return value >= 0 ? "+" + real_text(value) : real_text(value);
}

std::string number_to_symbol_string(long long value) {
  return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

std::string get_value_text(double value) {
  if (!std::isfinite(value)) return real_text(value);
  value = round_to_cents(value);
  if (value == 0) value = 0.0;  // a small negative value rounds to 0, not to "-0.0"
  std::string whole = whole_part_text(value);
  if (value > 0) return whole.size() < 4 ? real_text(value) : with_thousands_letter(whole, true);
  return whole.size() < 5 ? real_text(value) : with_thousands_letter(whole, false);
}

std::string get_value_text(long long value) {
  std::string whole = std::to_string(value);
  if (value > 0) return whole.size() < 4 ? whole : with_thousands_letter(whole, true);
  return whole.size() < 5 ? whole : with_thousands_letter(whole, false);
}

int columns_that_fit(int longest, int width, int wanted) {
  int columns = std::max(1, wanted);
  while (columns > 1 && longest + 1 > width / columns) --columns;
  return columns;
}

std::string cut_text(std::string_view text, int width) {
  if (width <= 0) return {};
  if (get_text_index(text) <= width) return std::string(text);
  std::vector<std::string_view> characters = utf8_characters(text);
  // Take characters while what is taken plus the next one stays below the width, then make
  // room for the "~" by giving back the last two.
  std::size_t taken = 0;
  int taken_width = 0;
  for (; taken < characters.size(); ++taken) {
    int next_width = raw_width(characters[taken]);
    if (std::max(taken_width + next_width, 0) >= width) break;
    taken_width += next_width;
  }
  taken = taken >= 2 ? taken - 2 : 0;
  std::string result;
  for (std::size_t i = 0; i < taken; ++i) result += characters[i];
  return result + "~";
}

std::vector<std::string_view> utf8_characters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t at = 0;
  while (at < text.size()) {
    utf8proc_int32_t cp = 0;
    std::size_t length = next_code_point(text.substr(at), cp);
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

}  // namespace velmora
