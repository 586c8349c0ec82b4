#pragma once
// Font families and measuring. Sizes are pixel sizes throughout: the game treats a point as
// one pixel, so the fitted sizes mean the same on every screen.
#include <QFont>
#include <QString>

#include "frontend/qt/window_fit.h"

namespace velmora::qt {

// Monospaced with CJK glyphs two cells wide, from fonts-noto-cjk: Chinese text keeps its
// two-column alignment when the configured family is not installed.
inline constexpr const char* fallback_family = "Noto Sans Mono CJK SC";

// `wanted` when installed, else the fallback, else the system's fixed-width font.
QString installed_family(const QString& wanted);

QFont game_font(const QString& family, int pixel_size);

// The cell of the font: the advance of "a" and the line spacing, in whole pixels.
CellSize measure_cell(const QFont& font);

}  // namespace velmora::qt
