/*
 * Runs a screen function on a second thread and lets the test step it from one input wait to the
 * next. Each step notes the count of waits begun, gives the input, then polls in settle until a
 * newer wait has begun or the screen has returned.
 */
#include "support/screen_driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/cache.h"
#include "core/commands.h"

namespace velmora::test {

ScreenDriver::ScreenDriver(std::function<void()> screen, int timeout_ms)
    : timeout_ms_(timeout_ms) {
  // Read before the thread starts; otherwise a quick first wait could already be counted and
  // settle would time out.
  const long long before = input_wait_state().waits_begun;
  thread_ = std::thread([this, screen = std::move(screen)] {
    {
      // As the logic thread does: the world is locked except while the screen waits.
      WorldLock world_lock;
      screen();
    }
    // Set once the inner block has released the world lock.
    finished_ = true;
  });
  settle(before);
}

ScreenDriver::~ScreenDriver() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms_);
  while (!finished_ && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!finished_) {
    std::fprintf(stderr, "ScreenDriver: the screen is still waiting for input at the end of the test\n");
    std::abort();
  }
  thread_.join();
}

bool ScreenDriver::settle(long long waits_before) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms_);
  while (std::chrono::steady_clock::now() < deadline) {
    if (finished_) return true;
    const InputWaitState state = input_wait_state();
    // Just after an order the old wait may still show as waiting: with 4 waits before, only a
    // fifth counts.
    if (state.waiting && state.waits_begun > waits_before && order_queue().empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool ScreenDriver::send(const std::string& order) {
  const long long before = input_wait_state().waits_begun;
  put_order(order);
  return settle(before);
}

bool ScreenDriver::click() {
  const long long before = input_wait_state().waits_begun;
  window_input(cache()).wframe_mouse.w_frame_up = 1;
  return settle(before);
}

}  // namespace velmora::test
