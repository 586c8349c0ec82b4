#pragma once

namespace velmora {

// The FontConfig row whose style the input line takes (row 0 is the standard style).
inline constexpr int kInputLineStyleRow = 1;

// Defines every text style from the FontConfig table, completing each row from row 0.
void init_style();

}  // namespace velmora
