#include "frontend/qt/game_text_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "core/text.h"
#include "frontend/qt/fonts.h"

namespace velmora::qt {

namespace {
constexpr const char* picture_scheme = "picture";

QUrl picture_url(const std::string& image_name) {
  QUrl url;
  url.setScheme(picture_scheme);
  url.setPath(QString::fromStdString(image_name));
  return url;
}

// Letter spacing in pixels, added after each character of a run.
void set_spacing(QTextCharFormat& format, qreal pixels) {
  format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
  format.setFontLetterSpacing(pixels);
}
}  // namespace

// The game lays every screen out in columns (two for an ideograph, one for a letter or a
// box-drawing stroke) and map drawings line up only if the window keeps to them. Fonts do
// not: a CJK monospace font draws box-drawing strokes two cells wide, a Latin one draws
// ideographs a little under two cells. So each character gets the letter spacing that makes
// its advance exactly its columns times the cell (the advance of "a", rounded up as the window
// size was fitted), the way a terminal puts each character in its cell.
void GameTextBox::insert_on_grid(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
  const QFont font = format.font().resolve(document()->defaultFont());
  QFont upright = font;
  upright.setBold(false);
  upright.setItalic(false);
  const qreal cell = measure_cell(upright).width;
  const QFontMetricsF metrics(font);
  QString run;
  qreal run_spacing = 0;
  auto flush = [&] {
    if (run.isEmpty()) return;
    QTextCharFormat spaced = format;
    set_spacing(spaced, run_spacing);
    cursor.insertText(run, spaced);
    run.clear();
  };
  const QList<uint> code_points = text.toUcs4();
  for (const uint code_point : code_points) {
    const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code_point), 1);
    const int columns = code_point_columns(static_cast<char32_t>(code_point));
    // Line breaks and zero-width marks keep their own advance: they take no cell.
    const qreal spacing = columns > 0 ? columns * cell - metrics.horizontalAdvance(character) : 0;
    if (!run.isEmpty() && std::abs(spacing - run_spacing) > 0.01) flush();
    run_spacing = spacing;
    run += character;
  }
  flush();
}

void GameTextBox::reformat_on_grid(int first, int last, const QTextCharFormat& format) {
  // Each fragment keeps the spacing it was inserted with; only its style changes.
  struct Piece {
    int first, last;
    qreal spacing;
  };
  std::vector<Piece> pieces;
  for (QTextBlock block = document()->findBlock(first); block.isValid() && block.position() < last;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int from = std::max(first, fragment.position());
      const int to = std::min(last, fragment.position() + fragment.length());
      if (from < to) pieces.push_back({from, to, fragment.charFormat().fontLetterSpacing()});
    }
  }
  QTextCursor cursor(document());
  for (const Piece& piece : pieces) {
    QTextCharFormat spaced = format;
    set_spacing(spaced, piece.spacing);
    cursor.setPosition(piece.first);
    cursor.setPosition(piece.last, QTextCursor::KeepAnchor);
    cursor.setCharFormat(spaced);
  }
}

GameTextBox::GameTextBox(const StyleBook& styles, const PictureTable& pictures, QWidget* parent)
    : QTextEdit(parent), styles_(styles), pictures_(pictures) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setFrameStyle(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  viewport()->setMouseTracking(true);
  viewport()->setCursor(Qt::ArrowCursor);
  // The document is laid out lazily and again whenever the width changes, so the end moves
  // after the text has been inserted.
  QScrollBar* bar = verticalScrollBar();
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
    if (follow_end_) bar->setValue(maximum);
  });
  connect(bar, &QScrollBar::actionTriggered, this, [this] { follow_end_ = false; });
}

QTextCharFormat GameTextBox::format_for(const StyleList& styles, int tag) const {
  QTextCharFormat format = styles_.merged(styles);
  if (tag != 0) format.setProperty(tag_property, tag);
  return format;
}

void GameTextBox::append_text(const std::string& text, const StyleList& styles, int tag) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  insert_on_grid(cursor, QString::fromStdString(text), format_for(styles, tag));
  if (tag != 0) tag_styles_[tag] = styles;
}

void GameTextBox::replace_tail(const std::string& old_tail, const std::string& text, const StyleList& styles) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  const int length = static_cast<int>(QString::fromStdString(old_tail).size());
  cursor.setPosition(std::max(0, cursor.position() - length), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  insert_on_grid(cursor, QString::fromStdString(text), format_for(styles, 0));
}

void GameTextBox::append_image(const std::string& image_name) {
  // Only the files of `image` exist; asking for any other picture shows nothing.
  if (pictures_.find(image_name) == pictures_.end()) return;
  QTextImageFormat format;
  format.setName(picture_url(image_name).toString());
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertImage(format);
}

QVariant GameTextBox::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String(picture_scheme)) {
    const auto it = pictures_.find(name.path().toStdString());
    if (it != pictures_.end()) return it->second;
    return {};
  }
  return QTextEdit::loadResource(type, name);
}

std::optional<std::pair<int, int>> GameTextBox::tag_range(int tag) const {
  // A tag marks one caption only, so its fragments span [first, last) with nothing else
  // between them but line breaks inside the caption.
  int first = -1;
  int last = -1;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().property(tag_property).toInt() != tag) continue;
      if (first < 0) first = fragment.position();
      last = fragment.position() + fragment.length();
    }
  }
  if (first < 0) return std::nullopt;
  return std::make_pair(first, last);
}

void GameTextBox::command_to_plain(int tag) {
  tag_styles_.erase(tag);
  const auto range = tag_range(tag);
  if (!range) return;
  reformat_on_grid(range->first, range->second, format_for("standard", 0));
}

void GameTextBox::restyle_command(int tag, const StyleList& remove, const StyleList& add) {
  const auto range = tag_range(tag);
  if (!range) return;
  StyleList& styles = tag_styles_[tag];
  std::erase_if(styles, [&](const std::string& name) {
    return std::find(remove.begin(), remove.end(), name) != remove.end();
  });
  styles.insert(styles.end(), add.begin(), add.end());
  reformat_on_grid(range->first, range->second, format_for(styles, tag));
}

void GameTextBox::trim_lines(int line_feeds) {
  if (line_feeds <= 0) return;
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::Start);
  // Moving past the last block is not possible: then everything goes.
  if (!cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, line_feeds)) {
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

void GameTextBox::clear_text() {
  tag_styles_.clear();
  document()->clear();
}

void GameTextBox::set_background(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Text, readable_on(colour));
  palette.setColor(QPalette::Highlight, QColor(Qt::red));
  setPalette(palette);
  // The platform's light scroll bar would be the one bright stripe on a dark screen: draw
  // it in the background's colour with a handle halfway to the text colour.
  const QColor text = readable_on(colour);
  const QColor handle((colour.red() + text.red()) / 2, (colour.green() + text.green()) / 2,
                      (colour.blue() + text.blue()) / 2);
  const QColor track((colour.red() * 7 + text.red()) / 8, (colour.green() * 7 + text.green()) / 8,
                     (colour.blue() * 7 + text.blue()) / 8);
  verticalScrollBar()->setStyleSheet(
      QStringLiteral("QScrollBar:vertical { background: %1; width: 12px; margin: 0; border: none; }"
                     "QScrollBar::handle:vertical { background: %2; min-height: 24px; border-radius: 4px;"
                     " margin: 2px; }"
                     "QScrollBar::handle:vertical:hover { background: %3; }"
                     "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
                     "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
          .arg(track.name(), handle.name(), text.name()));
}

void GameTextBox::scroll_pages(int pages) {
  QScrollBar* bar = verticalScrollBar();
  // A page less one line, so the line at the edge stays in view as the anchor of reading.
  const int line = fontMetrics().lineSpacing();
  const int step = std::max(line, viewport()->height() - line);
  bar->setValue(bar->value() + pages * step);
  follow_end_ = bar->value() >= bar->maximum();
}

void GameTextBox::scroll_to_start() {
  follow_end_ = false;
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void GameTextBox::scroll_to_end() {
  follow_end_ = true;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->maximum());
}

int GameTextBox::tag_at(const QPoint& viewport_pos) const {
  // The layout's own hit test answers with the nearest gap between characters, which is the
  // next character for the right half of a caption's last one; find the character itself.
  const QPointF point =
      QPointF(viewport_pos) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
  QAbstractTextDocumentLayout* layout = document()->documentLayout();
  const int near = layout->hitTest(point, Qt::FuzzyHit);
  if (near < 0) return 0;
  const QTextBlock block = document()->findBlock(near);
  if (!block.isValid() || !block.layout()) return 0;
  const QPointF in_block = point - layout->blockBoundingRect(block).topLeft();
  const QTextLine line = block.layout()->lineForTextPosition(near - block.position());
  if (!line.isValid() || in_block.y() < line.y() || in_block.y() >= line.y() + line.height() ||
      in_block.x() < line.x() || in_block.x() >= line.x() + line.naturalTextWidth()) {
    return 0;
  }
  const int position = block.position() + line.xToCursor(in_block.x(), QTextLine::CursorOnCharacter);
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (position >= fragment.position() && position < fragment.position() + fragment.length()) {
      return fragment.charFormat().property(tag_property).toInt();
    }
  }
  return 0;
}

std::optional<QPoint> GameTextBox::tag_point(int tag) const {
  const auto range = tag_range(tag);
  if (!range) return std::nullopt;
  QTextCursor cursor(document());
  cursor.setPosition(range->first);
  const QRect left = cursorRect(cursor);
  cursor.setPosition(range->first + 1);
  const QRect right = cursorRect(cursor);
  return QPoint((left.center().x() + right.center().x()) / 2, left.center().y());
}

}  // namespace velmora::qt
