#pragma once
// People's names for players who do not read Chinese: the stored name (in characters, as
// saves and the Chinese game keep it) is shown in pinyin, "孙军" as "Sun Jun".
#include <string>
#include <string_view>

namespace velmora {

// The most customary Mandarin reading of one ideograph, toneless ("sun"), or empty when the
// table has none. The table is generated at build time from the Unihan readings.
std::string_view mandarin_reading(char32_t ideograph);
// The same for an ideograph read as a surname, where a few differ ("曾" is "zeng" there).
std::string_view surname_reading(char32_t ideograph);

// The name in pinyin: surname and given name as two capitalised words ("欧阳小雨" ->
// "Ouyang Xiaoyu"). The surname is the longest family name of the name tables the name
// begins with, else its first character. Characters without a reading stay as they are.
std::string name_in_pinyin(std::string_view name);

// A stored name as the player reads it: unchanged in the Chinese game (or when no catalogue
// is loaded), in pinyin in any other language.
std::string shown_name(std::string_view name);

}  // namespace velmora
