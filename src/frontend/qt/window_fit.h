#pragma once
// Fitting the window to the monitor under the pointer: the largest font (in pixels) whose
// grid of character cells (a line's columns by 30 rows) fits the allowed size, and the
// window's size and place. Pure
// arithmetic over a monitor list and a font-measuring callback, so it runs without a screen.
#include <functional>
#include <vector>

namespace velmora::qt {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Edges included, so a pointer on the line between two monitors is on both and the later
  // one in the list wins.
  bool contains(int px, int py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

// One character cell of a font: the advance of "a" and the line spacing.
struct CellSize {
  int width = 0;
  int height = 0;
};

// What the window manager adds around the client area; zero until the window is shown.
struct FrameExtents {
  int border = 0;     // left and right border, each
  int title_bar = 0;  // above the client area
};

struct WindowFit {
  static constexpr int rows = 30;
  static constexpr int largest_font = 20;
  // On a monitor too small for any font the search stops here rather than running forever.
  static constexpr int smallest_font = 6;

  int monitor = 0;  // index into the monitor list
  int allowed_width = 0;
  int allowed_height = 0;
  int font_size = 0;
  int order_font_size = 0;
  CellSize cell;
  // The client area (text box and input row) and the whole window with its frame.
  int client_width = 0;
  int client_height = 0;
  int window_width = 0;
  int window_height = 0;
  // Top-left corner of the whole window.
  int left = 0;
  int top = 0;
};

// The last monitor containing the pointer, else the first; -1 for an empty list.
int monitor_under_pointer(const std::vector<ScreenRect>& monitors, int pointer_x, int pointer_y);

// `measure` gives the cell of the font at a pixel size. `window_width` and `window_hight` are
// the settings of the same names; `columns` is the width of the grid in cells. An empty
// monitor list is treated as one monitor at the origin as large as the settings plus the
// margin. `work_areas`, one per monitor when given, are the parts of the monitors that panels
// and task bars leave free: the window is fitted into and centred on the one of the chosen
// monitor, so that no task bar covers the input line.
WindowFit fit_window(const std::vector<ScreenRect>& monitors, int pointer_x, int pointer_y,
                     int window_width, int window_hight, int columns,
                     const std::function<CellSize(int pixel_size)>& measure,
                     FrameExtents frame = {}, const std::vector<ScreenRect>& work_areas = {});

// The window centred on `area` (halves rounded down). A window with its frame larger than the
// area is first made smaller (the text box then shows fewer rows and scrolls), and it never
// starts above or left of the area.
void centre_window(WindowFit& fit, const ScreenRect& area, FrameExtents frame);

}  // namespace velmora::qt
