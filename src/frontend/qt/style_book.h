#pragma once
// The named text styles as character formats, merged in list order for a run of text.
#include <map>
#include <string>

#include <QColor>
#include <QTextCharFormat>

#include "core/display.h"

namespace velmora::qt {

// A colour as data authors write it: "#rgb"/"#rrggbb" or a colour name, where names with
// spaces or capitals ("Light Blue") mean the same as the plain lower-case name. Invalid when
// unknown.
QColor parse_colour(const std::string& text);

// A text colour that shows on `background`: text printed before any style is defined, and the
// input row before its style arrives, must not vanish into a dark background.
QColor readable_on(const QColor& background);

class StyleBook {
 public:
  // Families the font database lacks fall back like the text box's own font.
  void define(const StyleDefinition& style);
  // The formats of the named styles merged in order; unknown names add nothing.
  QTextCharFormat merged(const StyleList& styles) const;
  const QTextCharFormat* find(const std::string& name) const;

 private:
  std::map<std::string, QTextCharFormat> formats_;
};

}  // namespace velmora::qt
