/*
 * Shows the game as a text box above a prompt and an input line, and passes what the player does
 * to the model. A timer empties the display queue into the model, which has this window as its
 * view; most of the view's methods hand their work on to the text box. In the other direction, an
 * event filter on the window and its parts turns keys, clicks and pointer moves into model calls
 * or scrolling. The text box reads styles and pictures through references to this window's
 * members. Nothing is taken from the queue until start_polling runs.
 */
#include "frontend/qt/main_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/window_input.h"
#include "core/config.h"
#include "frontend/qt/fonts.h"

namespace velmora::qt {

namespace {
// An invalid colour leaves that side of the palette as it was, so a style may change the
// foreground alone or the background alone.
void colour_widget(QWidget& widget, const QColor& foreground, const QColor& background) {
  QPalette palette = widget.palette();
  if (foreground.isValid()) {
    palette.setColor(QPalette::Text, foreground);
    palette.setColor(QPalette::WindowText, foreground);
  }
  if (background.isValid()) {
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
  }
  widget.setPalette(palette);
}
}  // namespace

MainWindow::MainWindow(WindowInput& input, const NormalConfig& config, const QString& family,
                       int font_size, int order_font_size, PictureTable pictures,
                       QWidget* parent)
    : QWidget(parent),
      pictures_(std::move(pictures)),
      model_(input, [](std::string order) { put_order(std::move(order)); }, config.text_hight) {
  setWindowTitle(QString::fromStdString(config.game_name));
  setAutoFillBackground(true);
  const QColor background = parse_colour(config.background);
  colour_widget(*this, readable_on(background), background);

  // Takes the member pictures_, not the parameter, which has already been moved from; the box
  // keeps references, so both tables must outlive it.
  text_box_ = new GameTextBox(styles_, pictures_, this);
  text_box_->setFont(game_font(family, font_size));
  // The grid spacing resolves each run's format against the document's default font, so this must
  // be set before any text is inserted.
  text_box_->document()->setDefaultFont(game_font(family, font_size));
  text_box_->set_background(background);

  const QFont order_font = game_font(family, order_font_size);
  prompt_ = new QLabel(QStringLiteral("~$"), this);
  prompt_->setFont(order_font);
  prompt_->setAutoFillBackground(true);
  // The width includes a trailing space, which makes the gap before the input, as the row itself
  // has no spacing.
  prompt_->setFixedWidth(QFontMetrics(order_font).horizontalAdvance(QStringLiteral("~$ ")));
  input_ = new QLineEdit(this);
  input_->setFont(order_font);
  input_->setFrame(false);
  input_->setAutoFillBackground(true);
  // These colours hold until a style marked input_line is defined.
  colour_widget(*prompt_, readable_on(background), background);
  colour_widget(*input_, readable_on(background), background);
  // The right button skips waits; a context menu popping up as well would swallow the game.
  text_box_->setContextMenuPolicy(Qt::NoContextMenu);
  input_->setContextMenuPolicy(Qt::NoContextMenu);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(prompt_);
  row->addWidget(input_, 1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(text_box_, 1);
  column->addLayout(row);

  // textEdited fires for the player's typing only, not for setText or clear, so show_input and
  // clear_input do not echo back into the model.
  connect(input_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.set_input(text.toStdString()); });

  // The bindings act on the whole window, whichever part has the focus. The scroll bar keeps
  // its own clicks: dragging it should not answer the game.
  for (QObject* object : {static_cast<QObject*>(this), static_cast<QObject*>(text_box_),
                          static_cast<QObject*>(text_box_->viewport()),
                          static_cast<QObject*>(prompt_), static_cast<QObject*>(input_)}) {
    object->installEventFilter(this);
  }

  poll_timer_.setInterval(1);
  connect(&poll_timer_, &QTimer::timeout, this, &MainWindow::drain_display_queue);
  // Comes last because the view's methods use the text box and the input line, which must exist by
  // then.
  model_.set_view(this);
}

void MainWindow::drain_display_queue() {
  auto messages = display_queue().take_all();
  // An idle tick must stop here: going on would scroll to the end every time and undo the player's
  // reading back.
  if (messages.empty()) return;
  // The whole batch is applied in queue order before the single scroll and hover check below.
  for (const auto& message : messages) model_.apply(message);
  text_box_->scroll_to_end();
  // The text under a still pointer may have changed: a command may have gone or come.
  hover(pointer_);
}

void MainWindow::start_polling() { poll_timer_.start(); }

void MainWindow::focus_input() {
  activateWindow();
  input_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::clear_text() { text_box_->clear_text(); }
void MainWindow::clear_input() { input_->clear(); }

// Recolours the text box only; the prompt, the input line and the window keep their colours.
void MainWindow::set_background(const std::string& color) {
  text_box_->set_background(parse_colour(color));
}

void MainWindow::define_style(const StyleDefinition& style) {
  styles_.define(style);
  if (style.input_line) apply_input_style(style);
}

void MainWindow::apply_input_style(const StyleDefinition& style) {
  const QColor foreground = parse_colour(style.foreground);
  const QColor background = parse_colour(style.background);
  colour_widget(*prompt_, foreground, background);
  colour_widget(*input_, foreground, background);
}

void MainWindow::append_text(const std::string& text, const StyleList& styles, int tag) {
  text_box_->append_text(text, styles, tag);
}

// The old text must still be the very end of the box: the tail is removed by its length, without
// comparing the characters.
void MainWindow::progress_line(const std::string& old_text, const std::string& text, const StyleList& styles) {
  text_box_->replace_tail(old_text, text, styles);
}

void MainWindow::append_image(const std::string& image_name) {
  text_box_->append_image(image_name);
}

void MainWindow::command_to_plain(int tag) { text_box_->command_to_plain(tag); }

void MainWindow::restyle_command(int tag, const StyleList& remove, const StyleList& add) {
  text_box_->restyle_command(tag, remove, add);
}

void MainWindow::trim_lines(int line_feeds) { text_box_->trim_lines(line_feeds); }

void MainWindow::show_input(const std::string& text) {
  input_->setText(QString::fromStdString(text));
}

// One space apart from the text it follows; taken away whole when the wait ends.
void MainWindow::show_wait_mark(const std::string& mark, const StyleList& styles) {
  text_box_->append_text(" " + mark, styles, 0);
  text_box_->scroll_to_end();
}

// Must get the same mark as show_wait_mark, before anything else is appended. With the space, a
// mark of three characters takes away four; later text would lose its own end instead.
void MainWindow::hide_wait_mark(const std::string& mark) { text_box_->replace_tail(" " + mark, "", {}); }

// Keeps enter and leave calls paired: moving from tag 5 to tag 7 gives leave 5, then enter 7, and
// moving within one caption gives nothing. Tag 0 stands for no command.
void MainWindow::hover(std::optional<QPoint> text_pos) {
  const int tag = text_pos ? text_box_->tag_at(*text_pos) : 0;
  if (tag == hover_tag_) return;
  const int left = hover_tag_;
  hover_tag_ = tag;
  if (left != 0) model_.pointer_leave(left);
  if (tag != 0) model_.pointer_enter(tag);
  text_box_->viewport()->setCursor(tag != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MainWindow::handle_press(Qt::MouseButton button, std::optional<QPoint> text_pos) {
  if (text_pos) {
    pointer_ = text_pos;
    // Brings hover_tag_ up to date with the pressed point, since text may have changed or scrolled
    // since the last pointer move.
    hover(text_pos);
  }
  // A press outside the text carries no command, even if hover_tag_ is still set.
  const std::optional<int> tag =
      hover_tag_ != 0 && text_pos ? std::optional<int>(hover_tag_) : std::nullopt;
  if (button == Qt::LeftButton) {
    // Gives the focus back to the input line, so typing can go on after a click in the text.
    input_->setFocus(Qt::MouseFocusReason);
    model_.left_click(tag);
  } else if (button == Qt::RightButton) {
    model_.right_click(tag);
  }
}

// True means the key is used up; false lets the focused widget treat it as usual, such as typing a
// letter.
bool MainWindow::handle_key(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      model_.send_input();
      return true;
    case Qt::Key_Up:
      model_.key_up();
      return true;
    case Qt::Key_Down:
      model_.key_down();
      return true;
    // Reading back: the input line keeps the focus, so the text box's own keys are taken here.
    case Qt::Key_PageUp:
      text_box_->scroll_pages(-1);
      return true;
    case Qt::Key_PageDown:
      text_box_->scroll_pages(1);
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
      // Without Ctrl they move the cursor in the input line.
      if (!(event->modifiers() & Qt::ControlModifier)) return false;
      if (event->key() == Qt::Key_Home)
        text_box_->scroll_to_start();
      else
        text_box_->scroll_to_end();
      return true;
    default:
      return false;
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool on_text = watched == text_box_->viewport();
  switch (event->type()) {
    case QEvent::KeyPress:
      // Keys are taken at the text box itself, not at its viewport.
      if (watched == text_box_->viewport()) break;
      return handle_key(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A double click is two clicks: two waits may end.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (on_text) {
        // The event still goes on to the text box after this, so selecting text with the mouse
        // keeps working.
        handle_press(mouse->button(), mouse->position().toPoint());
      } else if (watched == input_) {
        handle_press(mouse->button(), std::nullopt);
      } else if (watched == prompt_) {
        handle_press(mouse->button(), std::nullopt);
        return true;  // the label would pass it on to the window
      } else if (watched == this && childAt(mouse->position().toPoint()) == nullptr) {
        // Presses that a child passed on were handled at the child.
        handle_press(mouse->button(), std::nullopt);
      }
      break;
    }
    case QEvent::MouseMove:
      if (on_text) {
        // Remembered so that drain_display_queue can test the same point again when the text
        // changes without a pointer move.
        pointer_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        hover(pointer_);
      }
      break;
    case QEvent::Leave:
      if (on_text) {
        // Cleared as well as unhovered, or the next batch of messages would hover a command at the
        // old point.
        pointer_.reset();
        hover(std::nullopt);
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The action is optional and cannot keep the window open: the event is accepted either way.
  if (close_action_) close_action_();
  event->accept();
}

}  // namespace velmora::qt
