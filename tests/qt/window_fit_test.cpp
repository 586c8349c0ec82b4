#include "frontend/qt/window_fit.h"

#include <gtest/gtest.h>

namespace velmora::qt {
namespace {

// A font whose cells grow with the size like a real monospaced one.
CellSize proportional_cell(int size) {
  return {size * 13 / 20, size * 9 / 5};
}

TEST(WindowFitTest, DefaultSettingsOnFullHdMonitorTakeTheFirstSizeThatFits) {
  std::vector<int> measured;
  const WindowFit fit = fit_window({{0, 0, 1920, 1080}}, 500, 500, 1108, 1000, 92, [&](int size) {
    measured.push_back(size);
    return proportional_cell(size);
  });
  EXPECT_EQ(fit.allowed_width, 1108);
  EXPECT_EQ(fit.allowed_height, 1000);
  // 20: 13 x 92 = 1196 too wide; 19: 34 x 30 = 1020 too high; 18: 11 x 92, 32 x 30 fit.
  EXPECT_EQ(measured, (std::vector<int>{20, 19, 18}));
  EXPECT_EQ(fit.font_size, 18);
  EXPECT_EQ(fit.order_font_size, 16);
  EXPECT_EQ(fit.client_width, 11 * 92 + 30);
  EXPECT_EQ(fit.client_height, 32 * 30);
  EXPECT_EQ(fit.left, 960 - 1042 / 2);
  EXPECT_EQ(fit.top, 540 - 960 / 2);
}

TEST(WindowFitTest, SmallMonitorLimitsTheAllowedSizeAndFrameJoinsTheCentring) {
  const WindowFit fit = fit_window({{100, 50, 800, 600}}, 200, 200, 1108, 1000, 92,
                                   proportional_cell, FrameExtents{4, 24});
  EXPECT_EQ(fit.allowed_width, 770);
  EXPECT_EQ(fit.allowed_height, 570);
  // 12: 7 x 92 = 644, 21 x 30 = 630 too high; 11: 7 x 92, 19 x 30 = 570 fits.
  EXPECT_EQ(fit.font_size, 11);
  EXPECT_EQ(fit.window_width, 7 * 92 + 30 + 2 * 4);
  EXPECT_EQ(fit.window_height, 19 * 30 + 24 + 4);
  EXPECT_EQ(fit.left, 100 + 400 - fit.window_width / 2);
  EXPECT_EQ(fit.top, 50 + 300 - fit.window_height / 2);
}

TEST(WindowFitTest, SearchEndsAtTheSmallestFontWhenNothingFits) {
  int calls = 0;
  const WindowFit fit = fit_window({{0, 0, 320, 240}}, 0, 0, 1108, 1000, 92, [&](int) {
    ++calls;
    return CellSize{50, 50};
  });
  EXPECT_EQ(fit.font_size, WindowFit::smallest_font);
  EXPECT_EQ(fit.order_font_size, WindowFit::smallest_font - 2);
  EXPECT_EQ(calls, WindowFit::largest_font - WindowFit::smallest_font + 1);
}

TEST(WindowFitTest, MonitorUnderPointerIsTheLastContainingItElseTheFirst) {
  const std::vector<ScreenRect> monitors{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* name;
    int x, y;
    int expected;
  };
  const Case cases[] = {
      {"inside the first", 10, 10, 0},
      {"inside the second", 2000, 500, 1},
      {"on the shared edge the later wins", 1920, 500, 1},
      {"bottom-right corner of the first", 1919, 1080, 0},
      {"below the second, on no monitor", 2000, 1030, 0},
      {"left of everything", -5, 10, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(monitor_under_pointer(monitors, c.x, c.y), c.expected) << c.name;
  EXPECT_EQ(monitor_under_pointer({{1920, 0, 1280, 1024}, {0, 0, 1920, 1080}}, 1920, 10), 1);
  EXPECT_EQ(monitor_under_pointer({}, 0, 0), -1);
}

TEST(WindowFitTest, PointerOnSecondMonitorCentresTheWindowThere) {
  const WindowFit fit = fit_window({{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, 2500, 100, 1108,
                                   1000, 120, proportional_cell);
  EXPECT_EQ(fit.monitor, 1);
  // A 120-column grid: 16 gives 10 x 120 = 1200, too wide; 15 gives 9 x 120 = 1080.
  EXPECT_EQ(fit.font_size, 15);
  EXPECT_EQ(fit.client_width, 9 * 120 + 30);
  EXPECT_EQ(fit.left, 1920 + 640 - fit.window_width / 2);
}

TEST(WindowFitTest, TaskBarAreaIsLeftFreeSoTheInputLineStaysVisible) {
  // 1280 x 720 with a 40-pixel panel at the bottom; a window manager frame of 4 and 28.
  const FrameExtents frame{4, 28};
  const WindowFit fit = fit_window({{0, 0, 1280, 720}}, 10, 10, 1108, 1000, 120, proportional_cell,
                                   frame, {{0, 0, 1280, 680}});
  EXPECT_EQ(fit.allowed_height, 680 - 30);
  EXPECT_LE(fit.top + fit.window_height, 680) << "the bottom edge stays above the panel";
  EXPECT_GE(fit.top, 0);
  // A panel at the top moves the window down with the free area.
  const WindowFit below = fit_window({{0, 0, 1280, 720}}, 10, 10, 1108, 1000, 120, proportional_cell,
                                     frame, {{0, 40, 1280, 680}});
  EXPECT_GE(below.top, 40);
  EXPECT_LE(below.top + below.window_height, 720);
}

TEST(WindowFitTest, WindowLargerThanTheAreaShrinksToItInsteadOfHangingOff) {
  // Even the smallest font is too large here: the window takes the whole area, no more.
  const FrameExtents frame{2, 20};
  const WindowFit fit = fit_window({{0, 0, 320, 240}}, 0, 0, 1108, 1000, 92,
                                   [](int) { return CellSize{50, 50}; }, frame);
  EXPECT_EQ(fit.window_width, 320);
  EXPECT_EQ(fit.window_height, 240);
  EXPECT_EQ(fit.client_height, 240 - 20 - 2);
  EXPECT_EQ(fit.left, 0);
  EXPECT_EQ(fit.top, 0);
}

}  // namespace
}  // namespace velmora::qt
