/*
 * Keeps style definitions as character formats by name and lays them over one another for a run of
 * text. A style counts only in merges made after its definition.
 */
#include "frontend/qt/style_book.h"

#include <QString>

#include "frontend/qt/fonts.h"

namespace velmora::qt {

QColor parse_colour(const std::string& text) {
  QColor colour = QColor::fromString(QString::fromStdString(text));
  if (colour.isValid() || text.empty()) return colour;
  // Second try for names the toolkit rejects as written: "Light Blue" becomes "lightblue".
  QString squeezed = QString::fromStdString(text).toLower();
  squeezed.remove(QLatin1Char(' '));
  return QColor::fromString(squeezed);
}

QColor readable_on(const QColor& background) {
  if (!background.isValid()) return QColor(Qt::black);
  // Lightness runs from 0 to 255; #000080 has 64 and so gets the light grey text.
  return background.lightness() < 128 ? QColor(0xd8, 0xd8, 0xd8) : QColor(Qt::black);
}

void StyleBook::define(const StyleDefinition& style) {
  QTextCharFormat format;
  // An unknown colour leaves the property unset, so a merge keeps the colour of an earlier style.
  if (const QColor colour = parse_colour(style.foreground); colour.isValid()) {
    format.setForeground(colour);
  }
  if (const QColor colour = parse_colour(style.background); colour.isValid()) {
    format.setBackground(colour);
  }
  if (!style.font.empty()) {
    format.setFontFamilies({installed_family(QString::fromStdString(style.font))});
  }
  if (style.fontsize > 0) format.setProperty(QTextFormat::FontPixelSize, style.fontsize);
  // Weight, underline and italic are set even when off, so a later style in a merge cancels an
  // earlier bold.
  format.setFontWeight(style.bold == "1" ? QFont::Bold : QFont::Normal);
  format.setFontUnderline(style.underline == "1");
  format.setFontItalic(style.italic == "1");
  formats_[style.style_name] = format;
}

QTextCharFormat StyleBook::merged(const StyleList& styles) const {
  QTextCharFormat format;
  for (const auto& name : styles) {
    if (const auto* style = find(name)) format.merge(*style);
  }
  return format;
}

const QTextCharFormat* StyleBook::find(const std::string& name) const {
  const auto it = formats_.find(name);
  return it == formats_.end() ? nullptr : &it->second;
}

}  // namespace velmora::qt
