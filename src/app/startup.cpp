#include "app/startup.h"

#include <pthread.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/registration.h"
#include "behavior/simulation.h"
#include "behavior/simulation_report.h"
#include "core/cache.h"
#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/error_guard.h"
#include "core/game_folder.h"
#include "core/paths.h"
#include "core/registry.h"
#include "core/rng.h"
#include "data/data_check.h"
#include "data/game_data.h"
#include "data/name_tables.h"
#include "data/text_styles.h"
#include "frontend/tty/tty_frontend.h"
#include "save/autosave.h"
#include "ui/drawable.h"
#include "world/calendar.h"
#include "world/map_loader.h"

namespace velmora {

namespace {

// What runs the game's world: every registration, and the behaviour engine the screens and
// instructions advance the world through.
struct RunningGame {
  Registry registry;
  BehaviorEngine engine{registry, game_data()};
};

const char* const usage =
    "usage: velmora [--frontend qt|tty] [--seed N] [--check-data]\n"
    "       velmora --simulate DAYS [--seed N] [--characters N] [--report DIR]";

// A whole number of at least `low` from the command line, or a usage error naming the option.
int whole_number_argument(const std::string& option, const std::string& text, int low) {
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (text.empty() || used != text.size() || value < low || value > 1000000)
    throw std::invalid_argument(option + " needs a whole number from " + std::to_string(low) + ", not \"" + text + "\"");
  return static_cast<int>(value);
}

// The headless run: a default world, the player idle, the days simulated with a progress line
// per game hour on standard error, then the summary on standard output.
int run_simulate_command(const StartOptions& options, const Registry& registry) {
  Cache& world = cache();
  make_default_world(world, config_normal(), options.characters.value_or(-1));
  BehaviorEngine engine(registry, game_data());
  engine.output = std::make_shared<QuietOutput>();
  engine.phases.enabled = true;
  SimulationOptions run;
  run.days = *options.simulate_days;
  run.progress = &std::cerr;
  run.trace_feelings = options.report_folder.has_value();
  const auto started = std::chrono::steady_clock::now();
  const SimulationTally tally = run_simulation(world, engine, run);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << simulation_summary(world, game_data(), tally) << std::flush;
  if (options.report_folder) {
    write_simulation_report(*options.report_folder, game_data(), tally);
    std::cerr << "velmora: report written to " << *options.report_folder << "/report.json and report.html"
              << std::endl;
  }
  // What no phase names: the status upkeep of running behaviours, deaths, the tallies, and
  // between the slices the day's-end counts and this progress line.
  const PhaseClock& phases = engine.phases;
  std::cerr << "velmora: simulated " << run.days << " day(s) in " << seconds << " s (similarity "
            << phases.similarity << " s, planning " << phases.planning << " s, machines " << phases.machines
            << " s, events " << phases.events << " s, settlement " << phases.settlement << " s, upkeep "
            << phases.slices - phases.named() << " s, between slices " << seconds - phases.slices << " s)"
            << std::endl;
  return 0;
}

// A screen the game names but that is not built yet (the save list, for one): the player is
// told so and returns to the title menu instead of the game ending.
void screen_not_yet_available(Cache& world) {
  era_print(_("这部分内容尚未开放，即将返回标题界面") + "\n");
  wait_with_hint();
  now_panel_id(world) = TITLE;
}

// The screen loop: clear the commands, focus the input line, run the current screen on the
// world.
[[noreturn]] void start_frame(const Registry& registry, Cache& world) {
  while (true) {
    clr_cmd();
    focus_cmd();
    const int panel_id = now_panel_id(world);
    if (const ScreenFunction* screen = registry.screen(panel_id)) {
      (*screen)(world);
    } else if (panel_id >= TITLE && panel_id <= GAME_SETTING) {
      screen_not_yet_available(world);
    } else {
      throw GameError("no screen is registered for panel id " + std::to_string(panel_id));
    }
  }
}

bool display_available() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Where the map cache files are kept: beside the map tree, unless that folder is not ours to
// write (an installed game), then in the per-user folder.
std::filesystem::path& map_cache_folder() {
  static std::filesystem::path folder = "data";
  return folder;
}

// Makes the folder that holds the game's files the working folder (see game_folder.h), and
// sends what the game writes there to the per-user folder when it may not write it.
void enter_game_folder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path working = fs::current_path(error);
  const auto root = find_game_root(working, executable_folder(), VELMORA_INSTALLED_DATA);
  // Without any data folder the working folder stays, and start-up names the missing file.
  if (root && *root != working) fs::current_path(*root);
  if (!folder_writable(".")) set_error_log_path(user_path() / "error.log");
  if (!folder_writable("data")) map_cache_folder() = user_path() / "map_cache";
}

void start_logic_thread(const Registry& registry) {
  std::thread flow(logic_main, std::cref(registry));
  pthread_setname_np(flow.native_handle(), "flowthread");
  flow.detach();
}

}  // namespace

StartOptions parse_start_options(int argc, char** argv) {
  StartOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--frontend" && i + 1 < argc) {
      options.frontend = argv[++i];
      if (options.frontend != "qt" && options.frontend != "tty")
        throw std::invalid_argument("unknown front-end \"" + options.frontend + "\"");
    } else if (argument == "--seed" && i + 1 < argc) {
      const std::string text = argv[++i];
      std::size_t used = 0;
      try {
        options.seed = std::stoull(text, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != text.size() || text.empty() || text[0] == '-')
        throw std::invalid_argument("--seed needs a whole number, not \"" + text + "\"");
    } else if (argument == "--check-data") {
      options.check_data = true;
    } else if (argument == "--simulate" && i + 1 < argc) {
      options.simulate_days = whole_number_argument(argument, argv[++i], 1);
    } else if (argument == "--characters" && i + 1 < argc) {
      options.characters = whole_number_argument(argument, argv[++i], 0);
    } else if (argument == "--report" && i + 1 < argc) {
      options.report_folder = argv[++i];
      if (options.report_folder->empty()) throw std::invalid_argument("--report needs a folder");
    } else {
      throw std::invalid_argument("unknown argument \"" + argument + "\"");
    }
  }
  if (options.characters && !options.simulate_days)
    throw std::invalid_argument("--characters belongs to --simulate");
  if (options.report_folder && !options.simulate_days)
    throw std::invalid_argument("--report belongs to --simulate");
  return options;
}

void load_game(std::optional<unsigned long long> seed) {
  init_user_folders();
  cache() = Cache();
  if (seed)
    seed_rng(*seed);
  else
    seed_rng_from_device();
  init_normal_config();
  for (const std::string& problem : config_problems()) std::cerr << "velmora: " << problem << std::endl;
  // Each clock setting lies in its range, but together they may name a day that does not
  // exist (31 February): starting on some other day than the one asked for would mislead.
  if (const std::string problem = clock_settings_problem(config_normal()); !problem.empty())
    throw std::runtime_error(config_path().string() + ": " + problem);
  translator().load("data/po", config_normal().language);
  init_game_data("data/data.json");
  init_name_data("data");
  if (map_cache_folder() != "data") std::filesystem::create_directories(map_cache_folder());
  init_map_data(cache(), "data", map_cache_folder());
}

void logic_main(const Registry& registry) {
  run_guarded([&registry] {
    // Held for the life of the logic thread; released only while it waits for an order.
    WorldLock world_lock;
    clear_screen();
    clear_order();
    clr_cmd();
    set_background(config_normal().background);
    init_style();
    // The process's one running world (core/cache.h); every screen is handed it from here.
    start_frame(registry, cache());
  });
}

int velmora_main(int argc, char** argv, FrontendRunner qt_runner, StartupErrorBox qt_error_box) {
  StartOptions options;
  try {
    options = parse_start_options(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::cerr << "velmora: " << error.what() << "\n" << usage << std::endl;
    return 2;
  }
  const bool want_qt =
      qt_runner && (options.frontend == "qt" || (options.frontend.empty() && display_available()));
  try {
    enter_game_folder();
  } catch (const std::exception& error) {
    std::cerr << "velmora: " << error.what() << std::endl;
    return 1;
  }
  install_crash_reporter();
  if (options.check_data) {
    Registry registered;
    BehaviorEngine engine(registered, game_data());
    register_all(registered, engine);
    return run_data_check("data", std::cout, all_data_checks(&registered));
  }
  // The rules the logic thread runs the world with, filled once here and read-only afterwards
  // except for the engine's buffers, which only the logic thread touches. Made for the life of
  // the process: the logic thread is detached and may still be inside a screen when the
  // front-end returns.
  static RunningGame game;
  Registry& registry = game.registry;
  try {
    load_game(options.seed);
    register_all(registry, game.engine);
    if (options.simulate_days) return run_simulate_command(options, registry);
  } catch (const std::exception& error) {
    std::cerr << "velmora: " << error.what() << std::endl;
    // Started from a desktop menu, nobody reads the terminal.
    if (want_qt && qt_error_box) qt_error_box(error.what());
    return 1;
  }
  // The autosave serves the requests of every instruction from here to the end of the game.
  start_autosave_thread();
  const auto start_logic = [&registry] { start_logic_thread(registry); };
  if (want_qt) return qt_runner(start_logic);
  if (options.frontend == "qt") {
    std::cerr << "velmora: this build has no window front-end; use --frontend tty" << std::endl;
    return 1;
  }
  // A terminal has no pixels: the cells of every bar become blocks, full or shaded.
  PictureTexts bar_cells;
  for (const auto& [cid, bar] : game_data().config_bar) {
    bar_cells[bar.ture_bar] = "\u2588";
    bar_cells[bar.null_bar] = "\u2591";
  }
  return run_tty_frontend(start_logic, std::move(bar_cells));
}

}  // namespace velmora
