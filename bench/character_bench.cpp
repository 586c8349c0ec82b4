// Character generation and the similar-character index, on the shipped data and town.
//   population: a new world of 2800 characters (medians of seeded runs)
//   index: the documented rebuild (text-keyed dictionaries, dense matrix, HNSW in double
//          precision, 2800 own-row queries) beside the planner's exact own-row answers, per
//          slice, for a young world and for one whose favorability fills thousands of columns
// Set VELMORA_BENCH_RUNS to change the number of runs of the cheap measurements.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "character/favorability.h"
#include "character/new_world.h"
#include "character/similar_character.h"
#include "core/config.h"
#include "core/json_file.h"
#include "core/rng.h"
#include "data/game_data.h"
#include "data/name_tables.h"
#include "world/calendar.h"
#include "world/map_loader.h"

namespace fs = std::filesystem;
using namespace velmora;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_of(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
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

Cache new_world(const fs::path& data, std::uint64_t seed) {
  Cache world;
  init_map_data(world, data);
  init_time(world, default_normal_config());
  seed_rng(seed);
  NewWorldOptions options;
  options.population.random_npc_max = 2800;
  create_new_world(world, options);
  return world;
}

// Everybody takes a liking to random others up to its capacity for feelings.
void fill_favorability(Cache& world, std::uint64_t seed) {
  seed_rng(seed);
  for (int id = 1; id <= 2800; ++id) {
    const auto& nature = world.character_data.at(id).nature;
    const int wanted = static_cast<int>(nature.count(1) ? nature.at(1) : 0);
    for (int k = 0; k < wanted; ++k)
      add_favorability(world, static_cast<int>(random_int(1, 2800)), id,
                       static_cast<double>(random_int(1, 100)), nullptr, k);
  }
}

void compare_index(const char* label, Cache& world, int runs, int literal_runs) {
  std::vector<double> design;
  for (int run = 0; run < runs; ++run)
    design.push_back(seconds_of([&] {
      build_similar_character_searcher(world);
      for (int id = 1; id <= 2800; ++id) (void)query_similar_character(world, id);
    }));
  std::vector<double> literal_build, literal_queries;
  LiteralSimilarIndex literal;
  for (int run = 0; run < literal_runs; ++run) {
    literal_build.push_back(seconds_of([&] { literal = build_literal_similar_index(world); }));
    literal_queries.push_back(seconds_of([&] {
      for (std::size_t row = 0; row < literal.rows.size(); ++row) (void)query_literal(literal, row);
    }));
  }
  int agree = 0;
  for (std::size_t row = 0; row < literal.rows.size(); ++row)
    if (query_literal(literal, row)->character_id == query_similar_character(world, literal.ids[row])->character_id)
      ++agree;
  std::size_t ties = 0;
  for (int id = 1; id <= 2800; ++id) ties += query_similar_character(world, id)->character_id != id;
  const double design_ms = median(design) * 1000;
  const double literal_s = median(literal_build) + median(literal_queries);
  std::printf("%s: %zu columns\n", label, literal.columns.size());
  std::printf("  planner's exact answers: %.2f ms per slice (rebuild + 2800 queries, median of %d)\n", design_ms,
              runs);
  std::printf("  documented HNSW (double): build %.3f s + 2800 queries %.3f s = %.3f s per slice (median of %d)\n",
              median(literal_build), median(literal_queries), literal_s, literal_runs);
  std::printf("  ratio %.0fx; HNSW own-row answers agreeing with the exact ones: %d of 2800 (%.1f %%); ties %zu\n",
              literal_s * 1000 / design_ms, agree, agree / 28.0, ties);
  std::printf("  peak memory so far %.0f MB\n", peak_mb());
}

}  // namespace

int main() {
  const char* runs_text = std::getenv("VELMORA_BENCH_RUNS");
  const int runs = runs_text ? std::max(1, std::atoi(runs_text)) : 7;
  const fs::path source = VELMORA_SOURCE_DIR;
  std::random_device device;
  const fs::path data = fs::temp_directory_path() / ("velmora_character_bench_" + std::to_string(device()));
  fs::create_directories(data);
  fs::create_directory_symlink(source / "data" / "map", data / "map");
  install_game_data(load_game_data(load_json(source / "data" / "data.json"), GameDataSource{}));
  init_name_data(source / "data");
  {
    Cache warm;
    init_map_data(warm, data);  // writes the map caches once, outside the measurements
  }

  std::vector<double> population;
  for (int run = 0; run < runs; ++run) {
    Cache world;
    init_map_data(world, data);
    init_time(world, default_normal_config());
    seed_rng(static_cast<std::uint64_t>(run + 1));
    NewWorldOptions options;
    options.population.random_npc_max = 2800;
    population.push_back(seconds_of([&] { create_new_world(world, options); }));
  }
  std::printf("new world of 2800 characters (generation, housing, placing, cafeteria, clothing shop): "
              "%.3f s (median of %d seeded runs, min %.3f, max %.3f)\n",
              median(population), runs, *std::min_element(population.begin(), population.end()),
              *std::max_element(population.begin(), population.end()));
  std::printf("peak memory so far %.0f MB\n", peak_mb());

  Cache young = new_world(data, 101);
  compare_index("young world (seed 101)", young, runs * 3, std::min(runs, 3));
  Cache lived = new_world(data, 202);
  fill_favorability(lived, 203);
  compare_index("world with favorability toward thousands of characters (seed 202)", lived, runs * 3, 1);
  std::printf("peak memory %.0f MB\n", peak_mb());
  fs::remove_all(data);
  return 0;
}
