#include "frontend/qt/fonts.h"

#include <cmath>
#include <map>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace velmora::qt {

QString installed_family(const QString& wanted) {
  // Asking the font database is slow and every style asks; the answer never changes.
  static std::map<QString, QString> known;
  if (const auto it = known.find(wanted); it != known.end()) return it->second;
  const QStringList families = QFontDatabase::families();
  QString family;
  if (!wanted.isEmpty() && families.contains(wanted, Qt::CaseInsensitive)) {
    family = wanted;
  } else if (families.contains(fallback_family, Qt::CaseInsensitive)) {
    family = fallback_family;
  } else {
    family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }
  known.emplace(wanted, family);
  return family;
}

QFont game_font(const QString& family, int pixel_size) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  font.setStyleHint(QFont::Monospace);
  font.setKerning(false);
  return font;
}

CellSize measure_cell(const QFont& font) {
  // Rounded up: a font whose "a" is 9.4 pixels would otherwise overflow a full line by half a
  // dozen characters and wrap it.
  const QFontMetricsF metrics(font);
  return {static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("a")))),
          static_cast<int>(std::ceil(metrics.lineSpacing()))};
}

}  // namespace velmora::qt
