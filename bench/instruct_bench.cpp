// The player's instructions at full size, driven headless through the instruction registry on
// a seeded world of the default 2800 characters, the way the in-scene screen runs them:
//   chat_ten_minutes: "闲聊" in the middle of a school morning; the whole world lives the
//                     ten minutes with the player (should stay under 50 ms, median)
//   lesson_until_bell: "上课" at 08:00, the longest a player waits for one order: the world
//                     lives until a minute past the bell (36 minutes, two slices)
//   night_sleep:      "睡觉" in the evening: the next morning for everyone (under 1 s)
// Each repetition starts from a copy of the same world; medians and peak memory are reported.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/registration.h"
#include "behavior/simulation.h"
#include "behavior/time_advance.h"
#include "bench_world.h"
#include "core/autosave_queue.h"
#include "core/behavior_ids.h"
#include "core/cache.h"
#include "instruct/instruct_ids.h"
#include "instruct/instructs.h"

using namespace velmora;

namespace {

struct Town {
  Cache morning;  // two hours into the first school day
  Cache evening;  // fourteen hours into it
  Registry registry;
  // What the game's screens were registered with; the instructions are registered again below.
  std::unique_ptr<BehaviorEngine> screens_engine;
  // The engine of the repetition being measured; the instructions advance the world with it.
  BehaviorEngine* engine = nullptr;
};

std::unique_ptr<BehaviorEngine> quiet_engine(const Registry& registry) {
  auto engine = std::make_unique<BehaviorEngine>(registry, game_data());
  engine->output = std::make_shared<QuietOutput>();
  return engine;
}

Town& town() {
  static Town* made = [] {
    auto* town = new Town();
    const auto& shipped = bench::shipped_data();
    town->morning = shipped.world_before_creation();
    seed_rng(1);
    make_default_world(town->morning, default_normal_config(), bench::kPopulation);
    town->screens_engine = std::make_unique<BehaviorEngine>(town->registry, game_data());
    register_all(town->registry, *town->screens_engine);
    // The real instruction set, advancing through the measured engine instead of the window's.
    InstructServices services;
    services.advance = [town](Cache& world, int minutes) { game_update_flow(world, *town->engine, minutes); };
    register_instructs(town->registry, services);
    auto engine = quiet_engine(town->registry);
    game_update_flow(town->morning, *engine, 120);
    town->evening = town->morning;
    game_update_flow(town->evening, *engine, 720);
    // The player stands in the scene of the first character, with it as the target.
    Character& player = character_data(town->morning).at(kPlayerCharacterId);
    player.target_character_id = 1;
    // The notices of the night and the fountain wait for a click that no window gives.
    window_input(cache()).wframe_mouse.w_frame_skip_wait_mouse = 1;
    return town;
  }();
  return *made;
}

void run_instruct(benchmark::State& state, const Cache& base, int instruct_id) {
  Town& t = town();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<Cache>(base);
    auto engine = quiet_engine(t.registry);
    t.engine = engine.get();
    state.ResumeTiming();
    handle_instruct(t.registry, *world, instruct_id);
    state.PauseTiming();
    world.reset();
    while (autosave_queue().try_get()) {
    }
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = bench::peak_resident_mb();
}

void chat_ten_minutes(benchmark::State& state) { run_instruct(state, town().morning, instruct::CHAT); }
BENCHMARK(chat_ten_minutes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();

void lesson_until_bell(benchmark::State& state) { run_instruct(state, town().morning, instruct::ATTEND_CLASS); }
BENCHMARK(lesson_until_bell)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void night_sleep(benchmark::State& state) { run_instruct(state, town().evening, instruct::SLEEP); }
BENCHMARK(night_sleep)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
