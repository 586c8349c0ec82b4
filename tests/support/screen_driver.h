#pragma once
// Plays a screen function the way the window would: the screen runs on its own thread (the
// logic thread), the test posts orders and reads what the screen printed in reply.
//
//   ScreenDriver title(title_panel, world); // runs until the menu waits for input
//   title.output();                         // the menu as printed
//   title.send("2");                        // choose, wait until the screen waits again
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "core/world_fwd.h"
#include "support/display_capture.h"

namespace velmora::test {

class ScreenDriver {
 public:
  // Starts `screen` and waits until it waits for input (or returns).
  explicit ScreenDriver(std::function<void()> screen, int timeout_ms = 5000);
  // Starts a screen function on `world`, as the screen loop does.
  ScreenDriver(const std::function<void(Cache&)>& screen, Cache& world, int timeout_ms = 5000)
      : ScreenDriver([screen, &world] { screen(world); }, timeout_ms) {}
  // Waits for the screen to return; a screen that never does aborts the test run with a
  // message, because its thread would otherwise take the orders of later tests.
  ~ScreenDriver();
  ScreenDriver(const ScreenDriver&) = delete;
  ScreenDriver& operator=(const ScreenDriver&) = delete;

  // Posts `order` and waits until the screen waits for input again or returns. False on timeout.
  bool send(const std::string& order);
  // A click anywhere in the window, then the same wait as send.
  bool click();
  // Whether the screen function has returned.
  bool finished() const { return finished_.load(); }
  // What the screen printed since the last call.
  DisplayCapture output() { return drain_display(); }

 private:
  bool settle(long long waits_before);
  std::thread thread_;
  std::atomic<bool> finished_{false};
  int timeout_ms_;
};

}  // namespace velmora::test
