#pragma once
// The game window: the rich-text box and, under it, the prompt and the input line. A thin
// view over ConsoleModel: it draws what the model says and feeds it the mouse and the keys.
#include <functional>
#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "core/console_model.h"
#include "frontend/qt/game_text_box.h"
#include "frontend/qt/picture_table.h"
#include "frontend/qt/style_book.h"

namespace velmora {
struct WindowInput;
struct NormalConfig;
}  // namespace velmora

namespace velmora::qt {

class MainWindow : public QWidget, public ConsoleView {
  Q_OBJECT

 public:
  // `font_size` and `order_font_size` are the fitted pixel sizes of the text box and the input
  // line; `family` is the installed family to draw them in.
  MainWindow(WindowInput& input, const NormalConfig& config, const QString& family, int font_size,
             int order_font_size, PictureTable pictures, QWidget* parent = nullptr);

  ConsoleModel& model() { return model_; }
  GameTextBox& text_box() { return *text_box_; }
  QLineEdit& input_line() { return *input_; }
  QLabel& prompt() { return *prompt_; }

  // Applies every message waiting on the display queue, in order.
  void drain_display_queue();
  // Drains the display queue every millisecond from now on.
  void start_polling();
  void focus_input();
  // What closing the window does; without one the window just closes.
  void set_close_action(std::function<void()> action) { close_action_ = std::move(action); }

  // ConsoleView.
  void clear_text() override;
  void clear_input() override;
  void set_background(const std::string& color) override;
  void define_style(const StyleDefinition& style) override;
  void append_text(const std::string& text, const StyleList& styles, int tag) override;
  void append_image(const std::string& image_name) override;
  void progress_line(const std::string& old_text, const std::string& text, const StyleList& styles) override;
  void command_to_plain(int tag) override;
  void restyle_command(int tag, const StyleList& remove, const StyleList& add) override;
  void trim_lines(int line_feeds) override;
  void show_input(const std::string& text) override;
  void show_wait_mark(const std::string& mark, const StyleList& styles) override;
  void hide_wait_mark(const std::string& mark) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool handle_key(QKeyEvent* event);
  void handle_press(Qt::MouseButton button, std::optional<QPoint> text_pos);
  // Moves the hover to the command under `text_pos` (none when empty), telling the model.
  void hover(std::optional<QPoint> text_pos);
  void apply_input_style(const StyleDefinition& style);

  PictureTable pictures_;
  StyleBook styles_;
  ConsoleModel model_;
  GameTextBox* text_box_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLineEdit* input_ = nullptr;
  QTimer poll_timer_;
  std::function<void()> close_action_;
  int hover_tag_ = 0;
  std::optional<QPoint> pointer_;  // last pointer position over the text, viewport coordinates
};

}  // namespace velmora::qt
