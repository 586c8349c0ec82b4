#include "frontend/qt/qt_frontend.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "core/commands.h"
#include "core/config.h"
#include "core/paths.h"
#include "core/process_tree.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "frontend/qt/fonts.h"
#include "frontend/qt/main_window.h"
#include "frontend/qt/picture_table.h"
#include "frontend/qt/window_fit.h"

namespace velmora {

namespace {

constexpr const char* default_family = "Sarasa Mono SC";
// Screens lay every line out against the setting text_width; the grid is that wide so a full
// line shows on one row of the text box instead of wrapping.
constexpr int default_columns = 120;
// Pictures are drawn for a font whose "A" is 11 pixels wide.
constexpr double picture_base_width = 11.0;

// Text smaller than this is hard to read; a fit that ends below it is worth a word.
constexpr int readable_font = 10;
// The smallest window still worth playing in, in character cells of the fitted font.
constexpr int minimum_columns = 40;
constexpr int minimum_rows = 10;

qt::ScreenRect rect_of(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// Whole monitors (to find the one under the pointer) and the parts panels leave free.
std::vector<qt::ScreenRect> monitors() {
  std::vector<qt::ScreenRect> rects;
  for (const QScreen* screen : QGuiApplication::screens()) rects.push_back(rect_of(screen->geometry()));
  return rects;
}

std::vector<qt::ScreenRect> work_areas() {
  std::vector<qt::ScreenRect> rects;
  for (const QScreen* screen : QGuiApplication::screens())
    rects.push_back(rect_of(screen->availableGeometry()));
  return rects;
}

// The window manager's frame is known only once the window is shown; fit and centre again
// with it, inside the free part of the monitor.
void centre_with_frame(QWidget& window, qt::WindowFit fit, const qt::ScreenRect& area) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  const qt::FrameExtents extents{client.x() - frame.x(), client.y() - frame.y()};
  if (extents.border == 0 && extents.title_bar == 0) return;
  qt::centre_window(fit, area, extents);
  window.resize(fit.client_width, fit.client_height);
  window.move(fit.left, fit.top);
}

bool ending = false;

[[noreturn]] void end_process() {
  ending = true;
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

// The head of an X11 DestroyNotify event as the toolkit's xcb connection hands it over; the
// layout is the protocol's own, so no X header is needed for these few fields.
struct XcbDestroyNotify {
  std::uint8_t response_type;
  std::uint8_t pad0;
  std::uint16_t sequence;
  std::uint32_t event;
  std::uint32_t window;
};
constexpr std::uint8_t xcb_destroy_notify = 17;

// Without a window manager nothing asks before the window goes: the display server or
// another client may destroy it outright, and the toolkit would go on running a game nobody
// can see. Its destruction ends the game as closing it does.
class WindowDestroyedFilter : public QAbstractNativeEventFilter {
 public:
  explicit WindowDestroyedFilter(WId window) : window_(window) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const XcbDestroyNotify*>(message);
    if ((event->response_type & 0x7f) == xcb_destroy_notify && event->window == window_) end_process();
    return false;
  }

 private:
  WId window_;
};

// The lines a player who started the game from a menu would otherwise never see.
std::vector<std::string> startup_warnings(const NormalConfig& config, const qt::WindowFit& fit,
                                          const qt::ScreenRect& area) {
  std::vector<std::string> lines = config_problems();
  if (fit.font_size < readable_font) {
    lines.push_back(config_path().string() + ": the window has room for a font of only " +
                    std::to_string(fit.font_size) + " pixels (window_width = " +
                    std::to_string(config.window_width) + ", window_hight = " +
                    std::to_string(config.window_hight) + ", text_width = " +
                    std::to_string(config.text_width) + " on a free screen area of " +
                    std::to_string(area.width) + " x " + std::to_string(area.height) +
                    "); a larger window_width or a smaller text_width makes it readable");
  }
  return lines;
}

QString joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& line : lines) list << QString::fromStdString(line);
  return list.join(QStringLiteral("\n\n"));
}

}  // namespace

void show_startup_error(int argc, char** argv, const std::string& message) {
  if (!display_reachable()) return;
  QApplication app(argc, argv);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("velmora"), QString::fromStdString(message),
                  QMessageBox::Ok);
  box.exec();
}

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
  const auto areas = work_areas();
  const QPoint pointer = QCursor::pos();
  const qt::WindowFit fit = qt::fit_window(
      screens, pointer.x(), pointer.y(), config.window_width, config.window_hight,
      config.text_width > 0 ? config.text_width : default_columns,
      [&](int size) { return qt::measure_cell(qt::game_font(family, size)); }, {}, areas);
  const qt::ScreenRect area = fit.monitor >= 0 ? areas[fit.monitor] : qt::ScreenRect{};
  const std::vector<std::string> warnings = startup_warnings(config, fit, area);
  for (std::size_t i = config_problems().size(); i < warnings.size(); ++i)
    std::fprintf(stderr, "velmora: %s\n", warnings[i].c_str());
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
    QMessageBox::critical(nullptr, QStringLiteral("velmora"), QString::fromUtf8(error.what()));
    return 1;
  }

  qt::MainWindow window(window_input(cache()), config, family, fit.font_size, fit.order_font_size,
                        std::move(pictures));
  window.resize(fit.client_width, fit.client_height);
  window.setMinimumSize(std::min(fit.cell.width * minimum_columns, fit.client_width),
                        std::min(fit.cell.height * minimum_rows, fit.client_height));
  window.move(fit.left, fit.top);
  window.set_close_action(end_process);
  window.show();
  WindowDestroyedFilter destroyed(window.winId());
  app.installNativeEventFilter(&destroyed);
  if (fit.monitor >= 0) {
    QTimer::singleShot(100, &window, [&window, fit, area] { centre_with_frame(window, fit, area); });
  }
  if (!warnings.empty()) {
    // Over the window and without blocking it: the game starts with the defaults meanwhile.
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(config.game_name),
                                joined(warnings), QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(200, box, [box] { box->open(); });
  }
  // However the event loop ends (the last window gone, a quit request) the game ends as a
  // closed window does.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { end_process(); });

  set_focus_handler([&window] {
    QMetaObject::invokeMethod(&window, [&window] { window.focus_input(); },
                              Qt::QueuedConnection);
  });
  window.start_polling();
  start_logic();
  // Without a window manager the display server itself may take the window away (its
  // connection closed, the server stopped). The toolkit then leaves through exit() while the
  // logic thread still runs; for the player that is the window closing, so the game ends
  // the same way, with status 0 and no save writer left behind.
  std::atexit([] {
    if (!ending) end_process();
  });
  app.exec();
  end_process();
}

}  // namespace velmora
