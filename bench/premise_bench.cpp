// The premise catalogue on a generated world of 2800 characters: one evaluation of every
// registered premise for every character, as an idle hour of planning could ask at most.
// Reports the cost per evaluation and per full pass (median of runs, processor time), and
// the same for the premises the shipped goals and events actually name.
// Set VELMORA_BENCH_RUNS to change the number of runs.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "character/new_world.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/json_file.h"
#include "core/registry.h"
#include "core/rng.h"
#include "data/game_data_loader.h"
#include "data/name_tables.h"
#include "premise/register_premises.h"
#include "support/build_paths.h"
#include "world/calendar.h"
#include "world/map_loader.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

double cpu_seconds_of(const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double peak_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void measure(const char* what, Cache& world, const std::vector<PremiseRef>& premises, int runs) {
  std::vector<double> times;
  long long met = 0;
  for (int run = 0; run < runs; ++run)
    times.push_back(cpu_seconds_of([&] {
      for (const auto& [id, character] : character_data(world))
        for (const PremiseRef& premise : premises) met += premise(world, id);
    }));
  const double evaluations = static_cast<double>(premises.size()) * static_cast<double>(character_data(world).size());
  const double pass = median(times);
  std::printf("%s: %zu premises x %zu characters: %.1f ms per pass, %.0f ns per evaluation "
              "(median of %d runs; %lld met)\n",
              what, premises.size(), character_data(world).size(), pass * 1e3, pass / evaluations * 1e9, runs,
              met / runs);
}

}  // namespace

int main() {
  const char* runs_text = std::getenv("VELMORA_BENCH_RUNS");
  const int runs = runs_text ? std::max(1, std::atoi(runs_text)) : 7;
  const fs::path source = VELMORA_SOURCE_DIR;
  std::random_device device;
  const fs::path data = fs::temp_directory_path() / ("velmora_premise_bench_" + std::to_string(device()));
  fs::create_directories(data);
  fs::create_directory_symlink(source / "data" / "map", data / "map");
  install_game_data(load_game_data(load_json(source / "data" / "data.json"), GameDataSource{}));
  init_name_data(source / "data");

  Cache world;
  init_map_data(world, data);
  init_time(world, default_normal_config());
  seed_rng(1);
  NewWorldOptions options;
  options.population.random_npc_max = 2800;
  create_new_world(world, options);
  // Everyone starts its behaviour now, as after a slice of the clock.
  for (auto it = character_data(world).begin(); it != character_data(world).end(); ++it)
    it.value().behavior.start_time = game_time(world);

  Registry registry;
  register_premises(registry);
  std::vector<std::string> all;
  for (const auto& [id, condition] : registry.handle_premise_data) all.push_back(id);
  std::set<std::string> named;
  for (const auto& [uid, target] : game_data().config_target) named.insert(target.premise.begin(), target.premise.end());
  for (const auto& [uid, event] : game_data().config_event) named.insert(event.premise.begin(), event.premise.end());

  measure("whole catalogue", world, resolve_premises(registry, all), runs);
  measure("premises of the shipped goals and events", world,
          resolve_premises(registry, std::vector<std::string>(named.begin(), named.end())), runs);
  std::printf("peak memory %.0f MB\n", peak_mb());
  fs::remove_all(data);
  return 0;
}
