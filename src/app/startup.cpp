#include "app/startup.h"

#include <pthread.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/registration.h"
#include "core/cache.h"
#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/error_guard.h"
#include "core/paths.h"
#include "core/registry.h"
#include "core/rng.h"
#include "data/data_check.h"
#include "data/game_data.h"
#include "data/name_tables.h"
#include "data/text_styles.h"
#include "frontend/tty/tty_frontend.h"
#include "world/map_loader.h"

namespace velmora {

namespace {

const char* const usage =
    "usage: velmora [--frontend qt|tty] [--seed N] [--check-data]";

// A screen the game names but that is not built yet (the new game and everything after it
// arrive in later versions): the player is told so and returns to the title menu instead of
// the game ending.
void screen_not_yet_available() {
  era_print(_("这部分内容尚未开放，即将返回标题界面") + "\n");
  askfor_wait();
  cache().now_panel_id = TITLE;
}

// The screen loop: clear the commands, focus the input line, run the current screen.
[[noreturn]] void start_frame(const Registry& registry) {
  while (true) {
    clr_cmd();
    focus_cmd();
    const int panel_id = cache().now_panel_id;
    if (const ScreenFunction* screen = registry.screen(panel_id)) {
      (*screen)();
    } else if (panel_id >= TITLE && panel_id <= GAME_SETTING) {
      screen_not_yet_available();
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
    } else {
      throw std::invalid_argument("unknown argument \"" + argument + "\"");
    }
  }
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
  translator().load("data/po", config_normal().language);
  init_game_data("data/data.json");
  init_name_data("data");
  init_map_data();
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
    start_frame(registry);
  });
}

int velmora_main(int argc, char** argv, FrontendRunner qt_runner) {
  install_crash_reporter();
  StartOptions options;
  try {
    options = parse_start_options(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::cerr << "velmora: " << error.what() << "\n" << usage << std::endl;
    return 2;
  }
  if (options.check_data) {
    Registry registered;
    register_all(registered);
    return run_data_check("data", std::cout, all_data_checks(&registered));
  }
  // Filled once here and read-only for the rest of the run (the logic thread reads it).
  static Registry registry;
  try {
    load_game(options.seed);
    register_all(registry);
  } catch (const std::exception& error) {
    std::cerr << "velmora: " << error.what() << std::endl;
    return 1;
  }
  const bool want_qt =
      options.frontend == "qt" || (options.frontend.empty() && display_available());
  const auto start_logic = [] { start_logic_thread(registry); };
  if (want_qt && qt_runner) return qt_runner(start_logic);
  if (options.frontend == "qt") {
    std::cerr << "velmora: this build has no window front-end; use --frontend tty" << std::endl;
    return 1;
  }
  return run_tty_frontend(start_logic);
}

}  // namespace velmora
