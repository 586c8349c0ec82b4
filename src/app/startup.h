#pragma once
// The start-up sequence and the choice of front-end.
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// The body of the logic thread `flowthread`: clear the screen and the input, define the
// background and the text styles, then run the screen loop inside the error guard.
using LogicBody = std::function<void()>;

// A front-end takes over the main thread: it prepares its view (a window fits its font and
// stores font_size/order_font_size in config_normal() before the logic thread starts), starts
// the logic thread with `start_logic()`, and runs until the game ends. Returns the exit status.
using FrontendRunner = std::function<int(const std::function<void()>& start_logic)>;

// Shows a start-up error in a message box of the window toolkit (the text also went to the
// terminal).
using StartupErrorBox = std::function<void(const std::string& message)>;

struct StartOptions {
  std::string frontend;  // "qt", "tty" or empty for the default
  std::optional<unsigned long long> seed;
  bool check_data = false;
  std::optional<int> simulate_days;  // --simulate DAYS: a headless run instead of the game
  std::optional<int> characters;     // --characters N: the population of that run
  std::optional<std::string> report_folder;  // --report DIR: that run's report.json and report.html
};

// Reads the command line; throws std::invalid_argument with a usage line on bad arguments.
StartOptions parse_start_options(int argc, char** argv);

// Steps 1-7 of start-up: per-user folder and config.ini, world state, settings, catalogue,
// game tables, names and the map. Throws std::runtime_error naming the file on failure.

struct Registry;

// Steps 1-7 of start-up, then the seed: `--seed N`, or one from the operating system. The
// engine lives in the world state, so it is seeded once that state exists.
void load_game(std::optional<unsigned long long> seed);

// The logic thread's body (see LogicBody): holds the world lock while it runs.
void logic_main(const Registry& registry);

// The whole program; `qt_runner` and `qt_error_box` are empty when the window front-end was
// not built.
int velmora_main(int argc, char** argv, FrontendRunner qt_runner, StartupErrorBox qt_error_box = {});

}  // namespace velmora
