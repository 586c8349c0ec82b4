#include "frontend/qt/qt_frontend.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>

#include "core/cache.h"
#include "core/commands.h"
#include "core/config.h"
#include "frontend/qt/fonts.h"
#include "frontend/qt/main_window.h"
#include "frontend/qt/picture_table.h"
#include "core/process_tree.h"
#include "frontend/qt/window_fit.h"

namespace velmora {

namespace {

constexpr const char* default_family = "Sarasa Mono SC";
// Screens lay every line out against the setting text_width; the grid is that wide so a full
// line shows on one row of the text box instead of wrapping.
constexpr int default_columns = 120;
// Pictures are drawn for a font whose "A" is 11 pixels wide.
constexpr double picture_base_width = 11.0;

std::vector<qt::ScreenRect> monitors() {
  std::vector<qt::ScreenRect> rects;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect geometry = screen->geometry();
    rects.push_back({geometry.x(), geometry.y(), geometry.width(), geometry.height()});
  }
  return rects;
}

// The window manager's frame is known only once the window is shown; centre again with it.
void centre_with_frame(QWidget& window, qt::WindowFit fit, const qt::ScreenRect& monitor) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  const qt::FrameExtents extents{client.x() - frame.x(), client.y() - frame.y()};
  if (extents.border == 0 && extents.title_bar == 0) return;
  qt::centre_window(fit, monitor, extents);
  window.move(fit.left, fit.top);
}

[[noreturn]] void end_process() {
  // Save writers run as child processes; they must not outlive the game. Saves are written
  // to a temporary file and renamed, so stopping mid-write leaves the old save intact.
  terminate_descendants();
  std::fflush(nullptr);
  std::_Exit(0);
}

bool display_reachable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int run_qt_frontend(int argc, char** argv, const std::function<void()>& start_logic) {
  // Without a display the toolkit aborts with a core dump; one clear line is kinder.
  if (!display_reachable()) {
    std::fprintf(stderr, "velmora: no display for the window; use --frontend tty\n");
    return 1;
  }
  QApplication app(argc, argv);
  NormalConfig& config = config_normal();

  const QString family = qt::installed_family(
      QString::fromStdString(config.font.empty() ? default_family : config.font));
  const auto screens = monitors();
  const QPoint pointer = QCursor::pos();
  const qt::WindowFit fit = qt::fit_window(
      screens, pointer.x(), pointer.y(), config.window_width, config.window_hight,
      config.text_width > 0 ? config.text_width : default_columns, [&](int size) { return qt::measure_cell(qt::game_font(family, size)); });
  // The logic thread defines its styles at these sizes, so they are set before it starts.
  config.font_size = fit.font_size;
  config.order_font_size = fit.order_font_size;

  const double scale =
      QFontMetrics(qt::game_font(family, fit.font_size)).horizontalAdvance(QStringLiteral("A")) /
      picture_base_width;
  qt::PictureTable pictures;
  try {
    pictures = qt::load_pictures("image", scale);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora: %s\n", error.what());
    return 1;
  }

  qt::MainWindow window(cache().window_input, config, family, fit.font_size, fit.order_font_size,
                        std::move(pictures));
  window.resize(fit.client_width, fit.client_height);
  window.move(fit.left, fit.top);
  window.set_close_action(end_process);
  window.show();
  if (fit.monitor >= 0) {
    const qt::ScreenRect monitor = screens[fit.monitor];
    QTimer::singleShot(100, &window, [&window, fit, monitor] {
      centre_with_frame(window, fit, monitor);
    });
  }

  set_focus_handler([&window] {
    QMetaObject::invokeMethod(&window, [&window] { window.focus_input(); },
                              Qt::QueuedConnection);
  });
  window.start_polling();
  start_logic();
  return app.exec();
}

}  // namespace velmora
