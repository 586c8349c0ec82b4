#include "app/startup.h"

#include <pthread.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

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
#include "frontend/tty/tty_frontend.h"
#include "screens/system_screens.h"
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
[[noreturn]] void start_frame() {
  while (true) {
    clr_cmd();
    focus_cmd();
    const int panel_id = cache().now_panel_id;
    const auto screen = panel_data().find(panel_id);
    if (screen != panel_data().end() && screen->second) {
      screen->second();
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

void start_logic_thread() {
  std::thread flow(logic_main);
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

void load_game() {
  init_user_folders();
  cache() = Cache();
  init_normal_config();
  translator().load("data/po", config_normal().language);
  init_game_data("data/data.json");
  init_name_data("data");
  init_map_data();
}

void register_all() { register_system_screens(); }

void logic_main() {
  run_guarded([] {
    clear_screen();
    clear_order();
    clr_cmd();
    set_background(config_normal().background);
    init_style();
    start_frame();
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
  if (options.seed) seed_rng(*options.seed);
  if (options.check_data) return run_data_check("data", std::cout);
  try {
    load_game();
    register_all();
  } catch (const std::exception& error) {
    std::cerr << "velmora: " << error.what() << std::endl;
    return 1;
  }
  const bool want_qt =
      options.frontend == "qt" || (options.frontend.empty() && display_available());
  if (want_qt && qt_runner) return qt_runner(start_logic_thread);
  if (options.frontend == "qt") {
    std::cerr << "velmora: this build has no window front-end; use --frontend tty" << std::endl;
    return 1;
  }
  return run_tty_frontend(start_logic_thread);
}

}  // namespace velmora
