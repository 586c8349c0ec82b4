// Character generation and the similar-character index, on the shipped data and town.
//   population: a new world of 2800 characters (medians of seeded runs)
//   index: the documented rebuild (text-keyed dictionaries, dense matrix, HNSW in double
//          precision, 2800 own-row queries) beside the planner's exact own-row answers, per
//          slice, for a young world and for one whose favorability fills thousands of columns
// Set VELMORA_BENCH_RUNS to change the number of runs of the cheap measurements.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "character/body_model.h"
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

// Processor time of the process: the machine may be shared, and wall time then says little.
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

// What a designer reads first about a generated world.
void print_population(const Cache& world, std::uint64_t seed) {
  std::map<int, int> sexes, grades;
  int teachers = 0, pupils_seated = 0;
  double adult_height[2] = {0, 0};
  int adults[2] = {0, 0};
  std::map<std::string, int> per_room;
  for (const auto& [id, c] : world.character_data) {
    if (id == 0) continue;
    ++sexes[c.sex];
    if (c.age > 18) ++teachers;
    if (c.age >= 7 && c.age <= 18) {
      ++grades[c.age - 6];
      pupils_seated += !c.classroom.empty();
    }
    if (c.age > 20) {
      adult_height[is_first_sex_group(c.sex) ? 0 : 1] += c.height.now_height;
      ++adults[is_first_sex_group(c.sex) ? 0 : 1];
    }
    ++per_room[c.dormitory];
  }
  int fullest = 0;
  for (const auto& [room, count] : per_room) fullest = std::max(fullest, count);
  std::size_t dishes = 0;
  for (const auto& [kind, items] : world.restaurant_data)
    if (std::holds_alternative<std::string>(kind)) dishes += items.size();
  std::size_t garments = 0;
  for (const auto& [tem, items] : world.clothing_shop) garments += items.size();
  std::printf("seeded world %llu: %zu characters besides the player; teachers %d (%.1f %%); sex codes", 
              static_cast<unsigned long long>(seed), world.character_data.size() - 1, teachers,
              teachers * 100.0 / static_cast<double>(world.character_data.size() - 1));
  for (const auto& [sex, count] : sexes) std::printf(" %d:%d", sex, count);
  std::printf("\n  pupils by grade");
  for (const auto& [grade, count] : grades) std::printf(" %d:%d", grade, count);
  std::printf(" (all %d seated)\n  %zu occupied rooms, fullest holds %d; %zu empty scenes of %zu; %zu unique names\n",
              pupils_seated, per_room.size(), fullest, world.no_character_scene_set.size(), world.scene_data.size(),
              world.npc_name_data.size());
  std::printf("  mean adult height: first sex group %.1f cm, second %.1f cm; cafeteria dishes %zu; clothing shop %zu\n",
              adult_height[0] / std::max(1, adults[0]), adult_height[1] / std::max(1, adults[1]), dishes, garments);
}

void compare_index(const char* label, Cache& world, int runs, int literal_runs) {
  std::vector<double> design, design_cpu;
  auto slice = [&] {
    build_similar_character_searcher(world);
    for (int id = 1; id <= 2800; ++id) (void)query_similar_character(world, id);
  };
  for (int run = 0; run < runs; ++run) {
    design.push_back(seconds_of(slice));
    design_cpu.push_back(cpu_seconds_of(slice));
  }
  if (literal_runs == 0) {
    std::printf("%s: planner's exact answers %.2f ms per slice (processor time %.2f ms), median of %d\n", label,
                median(design) * 1000, median(design_cpu) * 1000, runs);
    return;
  }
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
  std::printf("  planner's exact answers: %.2f ms per slice, processor time %.2f ms (rebuild + 2800 queries, "
              "median of %d)\n",
              design_ms, median(design_cpu) * 1000, runs);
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

  // VELMORA_BENCH_LITERAL=0 leaves out the documented rebuild (about a minute).
  const char* literal_text = std::getenv("VELMORA_BENCH_LITERAL");
  const bool literal = !literal_text || std::atoi(literal_text) != 0;
  print_population(new_world(data, 1), 1);
  Cache young = new_world(data, 101);
  compare_index("young world (seed 101)", young, runs * 3, literal ? std::min(runs, 3) : 0);
  Cache lived = new_world(data, 202);
  fill_favorability(lived, 203);
  compare_index("world with favorability toward thousands of characters (seed 202)", lived, runs * 3,
                literal ? 1 : 0);
  std::printf("peak memory %.0f MB\n", peak_mb());
  fs::remove_all(data);
  return 0;
}
