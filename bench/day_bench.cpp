// The living world at full size, seeded and headless, on the shipped data and town:
//   game_day: one game day of the default 2800 characters with the player idle, and peak
//             memory
//   game_day_phases: the same day with the seconds spent rebuilding the similar-character
//             index, planning (premises), the state machines, choosing events, settling, the
//             rest of the slices (upkeep) and what runs between the slices, which add up to
//             the day
//   game_day_after_month: day 31 of the town, phases timed (the month is simulated once first)
//   game_day_literal_similarity: the same day with the documented literal rebuild of the
//             similar-character index at every slice beside the incremental one
//   game_day_700, game_day_28000: one day of a town of 700 (five times) and of 28,000
//             characters (once), with phases and the cost per character, to compare the two
//   instruction: a ten-minute player instruction in the middle of a school morning
// Each repetition starts from a copy of the same generated world; medians are reported.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench_world.h"
#include "app/registration.h"
#include "behavior/simulation.h"
#include "behavior/time_advance.h"
#include "character/similar_character.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/json_file.h"
#include "core/rng.h"
#include "data/game_data_loader.h"
#include "data/name_tables.h"
#include "process/heap_pages.h"
#include "world/map_loader.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

struct Town {
  Cache world;
  Registry registry;
  // What the game's screens were registered with; each repetition measures an engine of its own.
  std::unique_ptr<BehaviorEngine> screens_engine;
};

// Tables, names, the town and a seeded world of `population` characters.
std::unique_ptr<Town> make_town(int population) {
  auto town = std::make_unique<Town>();
  const fs::path source = VELMORA_SOURCE_DIR;
  install_game_data(load_game_data(load_json(source / "data" / "data.json"), GameDataSource{}));
  init_name_data(source / "data");
  init_map_data(town->world, source / "data");
  seed_rng(1);
  make_default_world(town->world, default_normal_config(), population);
  town->screens_engine = std::make_unique<BehaviorEngine>(town->registry, game_data());
  register_all(town->registry, *town->screens_engine);
  return town;
}

// Generated once: the town of the default population.
Town& town() {
  static Town* made = make_town(default_normal_config().random_npc_max).release();
  return *made;
}

void record_phases(benchmark::State& state, const BehaviorEngine& engine) {
  state.counters["similarity_s"] = engine.phases.similarity;
  state.counters["planning_s"] = engine.phases.planning;
  state.counters["machines_s"] = engine.phases.machines;
  state.counters["events_s"] = engine.phases.events;
  state.counters["settlement_s"] = engine.phases.settlement;
  // The rest of the slices: status upkeep, deaths and the simulation's tallies.
  state.counters["upkeep_s"] = engine.phases.slices - engine.phases.named();
  state.counters["peak_MB"] = bench::peak_resident_mb();
}

// The town after a month of play, seeded: feelings, relations and fading counts have grown as
// they do for a player, which a first day does not show. Simulated once, on first use (a few
// minutes), and kept for every case that asks.
const Cache& month_later() {
  static const Cache* made = [] {
    Town& base = town();
    auto* world = new Cache(base.world);
    random_engine(*world).seed(3);
    BehaviorEngine engine(base.registry, game_data());
    engine.output = std::make_shared<QuietOutput>();
    run_simulation(*world, engine, {30, nullptr});
    return world;
  }();
  return *made;
}

// The day as the game runs it, or with the phases timed (the clock is read around every
// character's planning, events and settlement, which itself costs a few per cent).
void day(benchmark::State& state, bool timed_phases, const Cache& start) {
  Town& base = town();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<Cache>(start);
    random_engine(*world).seed(2);
    BehaviorEngine engine(base.registry, game_data());
    engine.output = std::make_shared<QuietOutput>();
    engine.phases.enabled = timed_phases;
    state.ResumeTiming();
    const auto started = std::chrono::steady_clock::now();
    run_simulation(*world, engine, {1, nullptr});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.PauseTiming();
    if (timed_phases) {
      record_phases(state, engine);
      state.counters["between_s"] = seconds - engine.phases.slices;
    }
    state.counters["peak_MB"] = bench::peak_resident_mb();
    world.reset();
    state.ResumeTiming();
  }
}

// The day of a town of `population` characters, with its phases and its cost per character.
// The world is generated for the repetition and run in place rather than copied, so that the
// peak is that of one world of this size (run the case on its own for a peak of its own: the
// figure is the process's).
void day_of_town(benchmark::State& state, int population) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Town> sized = make_town(population);
    random_engine(sized->world).seed(2);
    BehaviorEngine engine(sized->registry, game_data());
    engine.output = std::make_shared<QuietOutput>();
    engine.phases.enabled = true;
    state.ResumeTiming();
    const auto started = std::chrono::steady_clock::now();
    run_simulation(sized->world, engine, {1, nullptr});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.PauseTiming();
    record_phases(state, engine);
    state.counters["between_s"] = seconds - engine.phases.slices;
    state.counters["per_character_ms"] = seconds * 1000.0 / population;
    sized.reset();
    state.ResumeTiming();
  }
}

// A town a quarter of the default and one ten times it: the cost per character of the large
// one against the small one tells whether the day stays linear in the population. Run both in
// one process, one after the other, so that they meet the same machine.
void game_day_700(benchmark::State& state) { day_of_town(state, 700); }
BENCHMARK(game_day_700)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void game_day_28000(benchmark::State& state) { day_of_town(state, 28000); }
BENCHMARK(game_day_28000)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1)->UseRealTime();

void game_day(benchmark::State& state) { day(state, false, town().world); }
BENCHMARK(game_day)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void game_day_phases(benchmark::State& state) { day(state, true, town().world); }
BENCHMARK(game_day_phases)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();

// Day 31 of the same town, beside the first day: the cost of a day must not grow as a game
// goes on. Timed phases, so that a late day's extra cost shows where it is.
void game_day_after_month(benchmark::State& state) { day(state, true, month_later()); }
BENCHMARK(game_day_after_month)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();

// The same day with the similar-character index also rebuilt the documented way at every
// slice: text-keyed feature dictionaries, the text-sorted column union, the dense matrix and a
// fresh HNSW index, queried with every character's own row. The planner still asks the
// incremental index, so the history is that of game_day; literal_s is what the literal
// rebuild costs on top, beside similarity_s of the incremental one.
void game_day_literal_similarity(benchmark::State& state) {
  Town& base = town();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<Cache>(base.world);
    random_engine(*world).seed(2);
    BehaviorEngine engine(base.registry, game_data());
    engine.output = std::make_shared<QuietOutput>();
    engine.phases.enabled = true;
    double literal_seconds = 0;
    engine.slice_started = [&literal_seconds](Cache& w) {
      const auto started = std::chrono::steady_clock::now();
      const LiteralSimilarIndex literal = build_literal_similar_index(w);
      for (std::size_t row = 0; row < literal.rows.size(); ++row) benchmark::DoNotOptimize(query_literal(literal, row));
      literal_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    state.ResumeTiming();
    run_simulation(*world, engine, {1, nullptr});
    state.PauseTiming();
    record_phases(state, engine);
    state.counters["literal_s"] = literal_seconds;
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(game_day_literal_similarity)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1)->UseRealTime();

void instruction(benchmark::State& state) {
  Town& base = town();
  // The world after its first morning hours, so that everyone is busy with a school day.
  static std::unique_ptr<Cache> morning = [&base] {
    auto world = std::make_unique<Cache>(base.world);
    BehaviorEngine engine(base.registry, game_data());
    engine.output = std::make_shared<QuietOutput>();
    game_update_flow(*world, engine, 120);
    return world;
  }();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<Cache>(*morning);
    BehaviorEngine engine(base.registry, game_data());
    engine.output = std::make_shared<QuietOutput>();
    engine.phases.enabled = true;
    state.ResumeTiming();
    game_update_flow(*world, engine, 10);
    state.PauseTiming();
    record_phases(state, engine);
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(instruction)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  restart_with_heap_pages(argv);  // the heap the game has
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
