/*
 * Holds a constant table describing the state that outlives worlds, and resets that state by
 * walking the table. A row joins three descriptive texts to a function pointer; the walk uses just
 * the pointer, while other callers can read the texts through the returned span. The row functions
 * keep nothing themselves: they reach the owning modules through accessors and setters such as
 * cache() and set_focus_handler(). The walk runs from top to bottom on the calling thread, so a
 * later row has the last word on anything an earlier row also touched.
 */
#include "process/process_wide.h"

#include "core/autosave_queue.h"
#include "core/cache.h"
#include "core/catalogue.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/error_guard.h"
#include "core/text.h"
#include "data/game_data.h"
#include "data/name_tables.h"
#include "save/autosave.h"
#include "world/map_loader.h"
#include "world/navigation_tables.h"
#include "world/sky.h"

namespace velmora {

namespace {

using Reset = void (*)();
// Marks a row that is listed but left alone by the reset. Having the same pointer type as the
// reset field, it can stand wherever a row would otherwise give a lambda.
constexpr Reset kNothing = nullptr;

// The first three fields of a row are all string views, so swapping two of them still compiles;
// keep the order where, reached_by, why, reset. A reset lambda must capture nothing, or it no
// longer converts to the plain function pointer. Row order matters too: the style tags follow the
// game tables they are installed with, so they end up empty whatever installing the blank tables
// did to them.
constexpr ProcessWideEntry kEntries[] = {
    // The world and the threads around it.
    {"core/cache.cpp: instance", "cache()",
     "the one running world: the logic thread plays it, the window writes its mouse flags and order "
     "history, the autosave copies it; a load replaces it in place",
     [] { cache() = Cache(); }},
    {"core/cache.cpp: mutex", "world_mutex(), WorldLock",
     "the lock that keeps the running world still while the autosave copies it", kNothing},
    {"core/cache.cpp: world_lock_held", "WorldLock::held_here()",
     "per thread: whether this thread took the world lock, so only it releases it while it waits", kNothing},
    {"core/display.cpp: queue", "display_queue(), order_queue()",
     "the two queues between the logic thread and the window, one each way",
     [] {
       // Both directions are emptied together. With one left out, messages from the previous run
       // would meet a fresh world on the other side.
       display_queue().clear();
       order_queue().clear();
     }},
    {"core/commands.cpp: map", "cmd_map()",
     "the commands the current screen bound; typed or clicked orders are looked up in it",
     [] { cmd_map().clear(); }},
    {"core/commands.cpp: captions", "cmd_captions()",
     "what the commands of the current screen show, so that typing a caption chooses it too",
     [] { cmd_captions().clear(); }},
    {"core/commands.cpp: handler", "set_focus_handler()",
     "how the front-end of this process puts the focus on its input line", [] { set_focus_handler({}); }},
    {"core/commands.cpp: waits", "input_wait_state(), wait_until_idle()",
     "whether the logic thread waits for an order; the count only grows, and whoever waits on it "
     "compares a count taken before",
     kNothing},
    {"core/autosave_queue.cpp: queue", "autosave_queue()",
     "one request per instruction from the logic thread to the autosave thread",
     [] { autosave_queue().clear(); }},
    {"save/autosave.cpp: autosaver", "start_autosave_thread(), last_autosave_error()",
     "the autosave thread of the game and how its saves went; the save list shows the last failure",
     [] { clear_autosave_stats(); }},
    {"core/process_tree.cpp: mutex", "add_exit_hook()", "guards the exit hooks", kNothing},
    {"core/process_tree.cpp: hooks", "add_exit_hook(), terminate_descendants()",
     "what must happen before the process ends (the save in progress finishes); threads that run "
     "until the end register them",
     kNothing},
    {"core/atomic_file.cpp: counter", "write_file_atomically()",
     "numbers the temporary files of this process, which must never repeat", kNothing},
    {"save/save_files.cpp: counter", "unique_suffix()",
     "numbers the folders a slot is written into before it is swapped in; they must never "
     "repeat within the process",
     kNothing},
    {"core/error_guard.cpp: file", "error_log_path(), set_error_log_path()",
     "where a failure that ends the game is reported, fixed once the game folder is known",
     [] { set_error_log_path("error.log"); }},
    {"core/error_guard.cpp: crash_log_file", "set_error_log_path()",
     "the same path in a fixed buffer, the only form a crash handler may read", kNothing},

    // Read once at start-up, read-only afterwards.
    {"core/config.cpp: config", "config_normal()",
     "the settings of config.ini, read once at start-up; the settings screen writes single keys",
     [] { config_normal() = default_normal_config(); }},
    {"core/config.cpp: problems", "config_problems()",
     "the settings start-up could not take, shown once on the terminal", [] { clear_config_problems(); }},
    {"core/catalogue.cpp: instance", "translator(), _()",
     "the translation catalogue of the configured language; every text the player sees goes through it",
     [] { translator() = Translator{}; }},
    {"data/game_data.cpp: data", "game_data(), install_game_data()",
     "the game tables of data.json and their derived indexes",
     [] { install_game_data(GameData{}); }},
    {"core/text.cpp: tags", "set_style_tag_names()",
     "the style names of the game tables, which text measuring strips from a text: installed with the "
     "tables, so text widths depend on the tables loaded",
     [] { set_style_tag_names({}); }},
    {"data/name_tables.cpp: region", "family_region(), boys_region(), girls_region()",
     "the weighted name lists generation draws from",
     [] {
       // One row covers three separate lists, each behind its own accessor, so a further list
       // would need its own line here; otherwise its names would carry over into the next run.
       family_region() = NameRegion{};
       boys_region() = NameRegion{};
       girls_region() = NameRegion{};
     }},
    {"world/map_loader.cpp: places", "place_data()",
     "the scenes of each kind of place, from the map tree; the same for every world of the town",
     [] { place_data().clear(); }},
    {"world/navigation_tables.cpp: table", "scene_path_edge(), scene_move_time()",
     "the next step and walking time between every two scenes of the town, costly to build and the "
     "same for every world of it",
     [] {
       // The steps and the times describe the same town and are replaced as a pair, so that
       // walking times of one map are never read beside the routes of another.
       scene_path_edge() = ScenePathEdgeTable();
       scene_move_time() = SceneMoveTimeTable();
     }},
    {"world/calendar.h: latest_civil_time", "to_civil_time()",
     "per thread: the latest instant read and its reading, asked again inline; pure, so any thread "
     "may keep its own and none needs forgetting",
     kNothing},
    {"world/calendar.cpp: kept", "read_civil_time()",
     "per thread: the date of the latest day read; pure, so any thread may keep its own and none "
     "needs forgetting",
     kNothing},
    {"world/sky.cpp: memos", "get_sun_time(), get_solar_period()",
     "per thread: answers of the costly sky series by instant, and the span of instants known to "
     "share a solar term; pure, so any thread may keep its own",
     [] { forget_sky_memos(); }},

    // Start-up and the front-ends: made once for the life of the process, never run by tests.
    {"app/startup.cpp: folder", "map_cache_folder()",
     "where the map caches go, fixed once the game folder is known", kNothing},
    {"app/startup.cpp: game", "velmora_main()",
     "the registries and the behaviour engine of the running game: the logic thread is detached and "
     "uses them until the process ends",
     kNothing},
    {"frontend/qt/qt_frontend.cpp: ending", "end_process()",
     "set once the process begins to end, so the exit handler does not end it a second time", kNothing},
    {"frontend/qt/fonts.cpp: known", "installed_family()",
     "the installed font families, slow to ask and the same for the whole run", kNothing},
};

}  // namespace

// The span points into the constant table and copies nothing. It stays valid for the life of the
// process, and its length follows the table when rows are added.
std::span<const ProcessWideEntry> process_wide_state() { return kEntries; }

// Takes no lock of its own, not even the world lock when the first row assigns a new Cache over
// the running one. That assignment keeps the same object, so references to cache() still refer to
// it but see the blank world.
void reset_process_wide_state() {
  // The null test is needed because calling a null function pointer is undefined. For example, the
  // first row replaces the world, the next two (the mutex and the per-thread flag) are skipped,
  // and the fourth clears both queues.
  for (const ProcessWideEntry& entry : kEntries)
    if (entry.reset) entry.reset();
}

}  // namespace velmora
