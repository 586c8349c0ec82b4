// The world state at full population: what a deep copy of `Cache` costs (the autosave's
// snapshot is one), the snapshot itself under the world lock, and writing the world through
// the declared fields.
//
// The worlds are made the way a new game makes them (seeded `create_new_world` of 2800
// characters on the shipped data and town): a fresh one, and one where everybody has taken
// a liking to as many others as its nature allows, as after weeks of play.
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "core/cache.h"
#include "core/cache_fields.h"
#include "core/field_json.h"

namespace {

using velmora::Cache;

const Cache& fresh_world() {
  static const Cache world = velmora::bench::shipped_data().new_world(2800);
  return world;
}

const Cache& lived_world() {
  static const Cache world = [] {
    Cache built = velmora::bench::shipped_data().new_world(2800);
    velmora::bench::fill_favorability(built, 2801);
    return built;
  }();
  return world;
}

std::size_t favorability_entries(const Cache& world) {
  std::size_t entries = 0;
  for (const auto& [id, character] : character_data(world)) entries += character.favorability.size();
  return entries;
}

void report(benchmark::State& state, const Cache& world) {
  state.counters["characters"] = static_cast<double>(character_data(world).size());
  state.counters["favorability"] = static_cast<double>(favorability_entries(world));
  state.counters["peak_rss_MB"] = velmora::bench::peak_resident_mb();
}

void BM_DeepCopyWorld2800(benchmark::State& state, const Cache& (*world_of)()) {
  const Cache& world = world_of();
  for (auto _ : state) {
    Cache copy = world;
    benchmark::DoNotOptimize(character_data(copy).size());
  }
  report(state, world);
}
BENCHMARK_CAPTURE(BM_DeepCopyWorld2800, fresh, fresh_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeepCopyWorld2800, lived, lived_world)->Unit(benchmark::kMillisecond);

// The autosave's view: the process-wide world, copied under the world lock.
void BM_SnapshotWorld2800(benchmark::State& state, const Cache& (*world_of)()) {
  velmora::cache() = world_of();
  for (auto _ : state) {
    Cache snapshot = velmora::snapshot_world();
    benchmark::DoNotOptimize(character_data(snapshot).size());
  }
  report(state, velmora::cache());
  velmora::cache() = Cache();
}
BENCHMARK_CAPTURE(BM_SnapshotWorld2800, fresh, fresh_world)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SnapshotWorld2800, lived, lived_world)->Unit(benchmark::kMillisecond);

void BM_WorldToFieldJson2800(benchmark::State& state) {
  const Cache& world = lived_world();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = velmora::to_field_json(world).dump().size();
  state.counters["json_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  report(state, world);
}
BENCHMARK(BM_WorldToFieldJson2800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
