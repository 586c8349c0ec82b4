/*
 * Picks the window's font size, client size and position by plain integer arithmetic. fit_window
 * chooses a monitor, takes its free area, steps the font down until the grid fits and leaves the
 * placing to centre_window. That last step works on the fit alone, so it can run again once the
 * real frame is known.
 */
#include "frontend/qt/window_fit.h"

#include <algorithm>

namespace velmora::qt {

namespace {
// Room kept free around the window on the monitor, and the room for the scroll bar.
constexpr int monitor_margin = 30;
constexpr int scroll_bar_room = 30;
}  // namespace

int monitor_under_pointer(const std::vector<ScreenRect>& monitors, int pointer_x, int pointer_y) {
  if (monitors.empty()) return -1;
  int found = 0;
  for (int i = 0; i < static_cast<int>(monitors.size()); ++i) {
    if (monitors[i].contains(pointer_x, pointer_y)) found = i;
  }
  return found;
}

void centre_window(WindowFit& fit, const ScreenRect& area, FrameExtents frame) {
  // The frame has a border on the left, right and bottom, and the title bar on top.
  fit.client_width = std::min(fit.client_width, area.width - 2 * frame.border);
  fit.client_height = std::min(fit.client_height, area.height - frame.title_bar - frame.border);
  fit.window_width = fit.client_width + 2 * frame.border;
  fit.window_height = fit.client_height + frame.title_bar + frame.border;
  // An area 1920 wide at x 0 and a window 1230 wide give 960 - 615 = 345.
  fit.left = std::max(area.x, area.x + area.width / 2 - fit.window_width / 2);
  fit.top = std::max(area.y, area.y + area.height / 2 - fit.window_height / 2);
}

WindowFit fit_window(const std::vector<ScreenRect>& monitors, int pointer_x, int pointer_y,
                     int window_width, int window_hight, int columns,
                     const std::function<CellSize(int pixel_size)>& measure,
                     FrameExtents frame, const std::vector<ScreenRect>& work_areas) {
  WindowFit fit;
  fit.monitor = monitor_under_pointer(monitors, pointer_x, pointer_y);
  // The margin added here is subtracted again below, which leaves exactly the configured size.
  ScreenRect monitor{0, 0, window_width + monitor_margin, window_hight + monitor_margin};
  if (fit.monitor >= 0) {
    monitor = monitors[fit.monitor];
    if (fit.monitor < static_cast<int>(work_areas.size())) monitor = work_areas[fit.monitor];
  }
  fit.allowed_width = std::min(window_width, monitor.width - monitor_margin);
  fit.allowed_height = std::min(window_hight, monitor.height - monitor_margin);

  int size = WindowFit::largest_font;
  CellSize cell = measure(size);
  // Equality fits: with 120 columns and 1200 pixels allowed, a cell 11 wide needs 1320 and fails,
  // one 10 wide passes.
  while (size > WindowFit::smallest_font &&
         (cell.width * columns > fit.allowed_width ||
          cell.height * WindowFit::rows > fit.allowed_height)) {
    --size;
    cell = measure(size);
  }
  fit.font_size = size;
  fit.order_font_size = size - 2;
  fit.cell = cell;
  // The scroll bar's room is added after the fit, so the client area can be wider than
  // allowed_width.
  fit.client_width = cell.width * columns + scroll_bar_room;
  fit.client_height = cell.height * WindowFit::rows;
  centre_window(fit, monitor, frame);
  return fit;
}

}  // namespace velmora::qt
