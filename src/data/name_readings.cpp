#include "data/name_readings.h"

#include <utf8proc.h>

#include <vector>

#include "core/catalogue.h"
#include "core/text.h"
#include "data/name_tables.h"

namespace velmora {

namespace {

char32_t code_point_of(std::string_view character) {
  utf8proc_int32_t point = -1;
  utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(character.data()),
                   static_cast<utf8proc_ssize_t>(character.size()), &point);
  return point < 0 ? U'\0' : static_cast<char32_t>(point);
}

// How many bytes of `name` the surname takes: the longest family name of the
// tables that starts the name and leaves a given name, or 0 when none does.
std::size_t surname_length(std::string_view name) {
  std::size_t longest = 0;
  for (const auto& [weight, family] : family_region().region_list)
    if (family.size() > longest && family.size() < name.size() && name.starts_with(family)) longest = family.size();
  return longest;
}

// One word: the readings of its characters run together, an apostrophe where a syllable
// beginning with a, o or e would otherwise merge with the one before ("Xi'an"), the first
// letter capitalised. Characters without a reading are copied.
std::string word(const std::vector<std::string_view>& characters, bool surname) {
  std::string out;
  bool after_syllable = false;
  for (std::string_view character : characters) {
    const char32_t point = code_point_of(character);
    const std::string_view reading = surname ? surname_reading(point) : mandarin_reading(point);
    if (reading.empty()) {
      out += character;
      after_syllable = false;
      continue;
    }
    if (after_syllable && (reading[0] == 'a' || reading[0] == 'o' || reading[0] == 'e')) out += '\'';
    const bool first = out.empty();
    out += reading;
    if (first && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    after_syllable = true;
  }
  return out;
}

}  // namespace

std::string name_in_pinyin(std::string_view name) {
  const std::vector<std::string_view> characters = utf8_characters(name);
  bool any_reading = false;
  for (std::string_view character : characters)
    if (!mandarin_reading(code_point_of(character)).empty()) any_reading = true;
  // A name typed in Latin letters (or in a script the table does not cover) is its own reading.
  if (!any_reading) return std::string(name);

  std::size_t surname_bytes = surname_length(name);
  if (surname_bytes == 0) surname_bytes = characters.front().size();
  std::vector<std::string_view> surname;
  std::vector<std::string_view> given;
  std::size_t at = 0;
  for (std::string_view character : characters) {
    (at < surname_bytes ? surname : given).push_back(character);
    at += character.size();
  }
  std::string out = word(surname, true);
  if (!given.empty()) out += ' ' + word(given, false);
  return out;
}

std::string shown_name(std::string_view name) {
  if (translator().reads_chinese()) return std::string(name);
  return name_in_pinyin(name);
}

}  // namespace velmora
