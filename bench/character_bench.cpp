// Character generation and the similar-character index, on the shipped data and town.
//   BM_NewWorld2800: a seeded new world (generation, housing, placing, cafeteria, clothing shop)
//   BM_SimilarSlice: what the planner pays per slice, the exact index rebuilt and asked for
//     every character's nearest neighbour, in a young world and in one whose favorability
//     fills thousands of columns
//   BM_LiteralHnswSlice: the same through text-keyed dictionaries, a dense matrix and an HNSW
//     index in double precision (slow; --benchmark_filter=-Literal leaves it out)
// Before measuring it prints what a designer reads first about a seeded world and how often
// the HNSW answers agree with the exact ones (VELMORA_BENCH_LITERAL=0 skips the comparison).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>

#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "character/body_model.h"
#include "character/similar_character.h"
#include "core/cache.h"
#include "process/heap_pages.h"

using namespace velmora;

namespace {

constexpr int kPopulation = bench::kPopulation;

Cache& young_world() {
  static Cache world = bench::shipped_data().new_world(101);
  return world;
}

Cache& lived_world() {
  static Cache world = [] {
    Cache built = bench::shipped_data().new_world(202);
    bench::fill_favorability(built, 203);
    return built;
  }();
  return world;
}

// What a designer reads first about a generated world.
void print_population(const Cache& world, std::uint64_t seed) {
  std::map<int, int> sexes, grades;
  int teachers = 0, pupils_seated = 0;
  double adult_height[2] = {0, 0};
  int adults[2] = {0, 0};
  std::map<std::string, int> per_room;
  for (const auto& [id, c] : character_data(world)) {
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
  for (const auto& [kind, items] : restaurant_data(world))
    if (std::holds_alternative<std::string>(kind)) dishes += items.size();
  std::size_t garments = 0;
  for (const auto& [tem, items] : world.clothing_shop) garments += items.size();
  std::printf("seeded world %llu: %zu characters besides the player; teachers %d (%.1f %%); sex codes", 
              static_cast<unsigned long long>(seed), character_data(world).size() - 1, teachers,
              teachers * 100.0 / static_cast<double>(character_data(world).size() - 1));
  for (const auto& [sex, count] : sexes) std::printf(" %d:%d", sex, count);
  std::printf("\n  pupils by grade");
  for (const auto& [grade, count] : grades) std::printf(" %d:%d", grade, count);
  std::printf(" (all %d seated)\n  %zu occupied rooms, fullest holds %d; %zu empty scenes of %zu; %zu unique names\n",
              pupils_seated, per_room.size(), fullest, no_character_scene_set(world).size(), scene_data(world).size(),
              world.npc_name_data.size());
  std::printf("  mean adult height: first sex group %.1f cm, second %.1f cm; cafeteria dishes %zu; clothing shop %zu\n",
              adult_height[0] / std::max(1, adults[0]), adult_height[1] / std::max(1, adults[1]), dishes, garments);
}

// How often the HNSW index gives the exact index's answer to a character's own row.
void print_agreement(const char* label, Cache& world) {
  const LiteralSimilarIndex literal = build_literal_similar_index(world);
  build_similar_character_searcher(world);
  int agree = 0;
  for (std::size_t row = 0; row < literal.rows.size(); ++row)
    if (query_literal(literal, row)->character_id == query_similar_character(world, literal.ids[row])->character_id)
      ++agree;
  std::size_t ties = 0;
  for (int id = 1; id <= kPopulation; ++id) ties += query_similar_character(world, id)->character_id != id;
  std::printf("%s: %zu columns; HNSW own-row answers agreeing with the exact ones: %d of %d (%.1f %%); ties %zu\n",
              label, literal.columns.size(), agree, kPopulation, agree * 100.0 / kPopulation, ties);
}

void BM_NewWorld2800(benchmark::State& state) {
  std::uint64_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Cache world = bench::shipped_data().world_before_creation();
    state.ResumeTiming();
    bench::ShippedData::populate(world, ++seed);
    benchmark::DoNotOptimize(character_data(world).size());
  }
  state.counters["peak_rss_MB"] = bench::peak_resident_mb();
}
BENCHMARK(BM_NewWorld2800)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SimilarSlice(benchmark::State& state, Cache& (*world_of)()) {
  Cache& world = world_of();
  for (auto _ : state) {
    build_similar_character_searcher(world);
    for (int id = 1; id <= kPopulation; ++id) benchmark::DoNotOptimize(query_similar_character(world, id));
  }
  state.counters["peak_rss_MB"] = bench::peak_resident_mb();
}
BENCHMARK_CAPTURE(BM_SimilarSlice, young, young_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimilarSlice, lived, lived_world)->Unit(benchmark::kMillisecond);

void BM_LiteralHnswSlice(benchmark::State& state, Cache& (*world_of)()) {
  const Cache& world = world_of();
  for (auto _ : state) {
    const LiteralSimilarIndex literal = build_literal_similar_index(world);
    for (std::size_t row = 0; row < literal.rows.size(); ++row) benchmark::DoNotOptimize(query_literal(literal, row));
  }
  state.counters["peak_rss_MB"] = bench::peak_resident_mb();
}
BENCHMARK_CAPTURE(BM_LiteralHnswSlice, young, young_world)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_LiteralHnswSlice, lived, lived_world)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  velmora::restart_with_heap_pages(argv);  // the heap the game has
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  print_population(bench::shipped_data().new_world(1), 1);
  const char* literal = std::getenv("VELMORA_BENCH_LITERAL");
  if (!literal || std::atoi(literal) != 0) {
    print_agreement("young world (seed 101)", young_world());
    print_agreement("world with favorability toward thousands of characters (seed 202)", lived_world());
  }
  std::fflush(stdout);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
