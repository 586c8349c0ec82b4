// Saves of a full world: a seeded world of the default 2800 characters after a simulated game
// week (the --simulate run's code), on the shipped data and town.
//   save_write:     encode, compress and write a numbered slot the crash-safe way
//                   (size_MB: the slot on disk)
//   save_load:      read, check, decode and rebuild the similarity index
//   autosave_block: one instruction's autosave with the game's autosave thread; lock_held_ms
//                   is how long the save held the world lock (the fork; lock_held_cpu_ms the
//                   processor time of it, free of a busy machine's waits), blocked_ms how long
//                   a logic thread whose next order arrives 1 ms after it began to wait was
//                   kept waiting for the lock
//   copy_snapshot:  the alternative to the fork, a deep copy of the world under the lock
// Medians of the repetitions are reported; peak_MB is the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "bench_world.h"
#include "app/registration.h"
#include "behavior/simulation.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/json_file.h"
#include "core/paths.h"
#include "core/rng.h"
#include "data/game_data_loader.h"
#include "data/name_tables.h"
#include "save/autosave.h"
#include "save/save_files.h"
#include "world/map_loader.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

// A private HOME for the slots, removed at exit.
struct BenchHome {
  fs::path root;
  BenchHome() {
    std::random_device device;
    root = fs::temp_directory_path() / ("velmora_save_bench_" + std::to_string(device()));
    fs::create_directories(root);
    setenv("HOME", root.c_str(), 1);
    init_user_folders();
  }
  ~BenchHome() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

// The world after a simulated week, made once and kept as the process-wide world state.
void lived_week() {
  static bool made = [] {
    static BenchHome home;
    const fs::path source = VELMORA_SOURCE_DIR;
    config_normal() = default_normal_config();
    install_game_data(load_game_data(load_json(source / "data" / "data.json"), GameDataSource{}));
    init_name_data(source / "data");
    Cache& world = cache();
    init_map_data(world, source / "data", home.root);
    seed_rng(1);
    make_default_world(world, config_normal(), config_normal().random_npc_max);
    static Registry registry;
    static BehaviorEngine engine(registry, game_data());
    register_all(registry, engine);
    engine.output = std::make_shared<QuietOutput>();
    run_simulation(world, engine, {7, nullptr});
    return true;
  }();
  (void)made;
}

double file_mb(const fs::path& file) { return static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0); }

void save_write(benchmark::State& state) {
  lived_week();
  for (auto _ : state) establish_save("0");
  state.counters["size_MB"] = file_mb(get_save_dir_path("0") / "1") + file_mb(get_save_dir_path("0") / "0");
  state.counters["characters"] = static_cast<double>(character_data(cache()).size());
  state.counters["peak_MB"] = bench::peak_resident_mb();
}
BENCHMARK(save_write)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void save_load(benchmark::State& state) {
  lived_week();
  establish_save("1");
  for (auto _ : state) {
    Cache loaded = load_save("1");
    benchmark::DoNotOptimize(character_data(loaded).size());
    state.PauseTiming();
    loaded = Cache();  // freeing is not part of loading
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = bench::peak_resident_mb();
}
BENCHMARK(save_load)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void autosave_block(benchmark::State& state) {
  lived_week();
  AutosaveQueue queue;
  Autosaver autosaver(queue);
  autosaver.start();
  double blocked_ms = 0;
  for (auto _ : state) {
    {
      WorldLock lock;  // the instruction: request first, then the world changes
      queue.put(0);
      game_time(cache()) += 60;
    }
    // Waiting for the next order; it comes 1 ms later.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto asked = std::chrono::steady_clock::now();
    {
      WorldLock lock;
      blocked_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    }
    autosaver.wait_idle(std::chrono::seconds(60));
    state.counters["blocked_ms"] = blocked_ms;
  }
  autosaver.stop();
  const AutosaveStats stats = autosaver.stats();
  const auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
  };
  state.counters["lock_held_ms"] = median(stats.lock_held_ms);
  state.counters["lock_held_cpu_ms"] = median(stats.lock_held_cpu_ms);
  state.counters["failures"] = static_cast<double>(stats.failures);
  state.counters["peak_MB"] = bench::peak_resident_mb();
}
BENCHMARK(autosave_block)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();

void copy_snapshot(benchmark::State& state) {
  lived_week();
  for (auto _ : state) {
    Cache copy = snapshot_world();
    benchmark::DoNotOptimize(character_data(copy).size());
    state.PauseTiming();
    copy = Cache();
    state.ResumeTiming();
  }
}
BENCHMARK(copy_snapshot)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
