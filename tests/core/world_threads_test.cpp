// The window model and the logic thread running together, as they do in the game: the logic
// thread prints screens and progress lines, binds commands, waits for answers and changes the
// world under the world lock; the window thread drains the display queue into the console
// model, moves the pointer, clicks and types; an autosave-like thread takes snapshots. Built
// with the tsan preset, any access outside the contract (WindowInput for the window, the world
// lock for everyone else) is reported as a data race and fails the run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "core/cache.h"
#include "core/commands.h"
#include "core/console_model.h"
#include "core/display.h"
#include "process/process_wide.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

constexpr int kRounds = 40;

// One screen pass after another: a menu of two commands, a choice, a change of the world.
void logic_thread_body(std::atomic<bool>& done) {
  WorldLock world_lock;
  for (int round = 0; round < kRounds; ++round) {
    era_print("round " + std::to_string(round) + "\n");
    // Long work shows an advancing line that the window rewrites in place.
    for (int step = 1; step <= 3; ++step) progress_print("working " + std::to_string(step) + "/3");
    era_print("\n");
    int chosen = 0;
    print_cmd("[1] walk\n", "1", [&] { chosen = 1; });
    print_cmd("[2] rest\n", "2", [&] { chosen = 2; });
    askfor_all({"1", "2"});
    game_time(cache()) += chosen;
    character_data(cache())[round % 3].status[27] += 1;
    clr_cmd();
  }
  done = true;
}

TEST(WorldThreads, WindowModelAndLogicThreadShareOnlyTheContract) {
  reset_process_wide_state();
  WindowInput& shared = window_input(cache());
  ConsoleModel model(shared, [](std::string order) { put_order(std::move(order)); }, 5);

  std::atomic<bool> done = false;
  std::thread logic(logic_thread_body, std::ref(done));
  std::thread autosave([&] {
    long long last = 0;
    while (!done) {
      const Cache copy = snapshot_world();
      EXPECT_GE(game_time(copy), last);  // time never runs backwards between snapshots
      last = game_time(copy);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });

  // The window thread: what a front-end does between two answers.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int round = 0;
  while (!done && std::chrono::steady_clock::now() < deadline) {
    for (auto& message : display_queue().take_all()) model.apply(message);
    if (!wait_until_idle(10)) continue;
    for (auto& message : display_queue().take_all()) model.apply(message);
    if (model.commands().empty()) continue;
    const int tag = model.commands().begin()->second;
    model.pointer_enter(tag);
    model.pointer_leave(tag);
    if (round % 2 == 0) {
      model.left_click(tag);  // a click on a command sends its number
    } else {
      model.set_input("2");
      model.send_input();  // typing it does the same and enters the history
      model.key_up();
    }
    ++round;
    // Do not answer the same menu twice: wait until the logic thread has taken the order.
    while (!order_queue().empty() && !done) std::this_thread::yield();
  }
  logic.join();
  autosave.join();

  EXPECT_TRUE(done);
  EXPECT_EQ(round, kRounds);
  EXPECT_GE(game_time(cache()), kRounds);
  EXPECT_LE(shared.input_cache.snapshot().size(), static_cast<std::size_t>(ConsoleModel::history_limit));
  reset_process_wide_state();
}

}  // namespace
}  // namespace velmora
