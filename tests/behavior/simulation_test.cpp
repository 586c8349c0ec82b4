// A short seeded run of the whole living world on the shipped tables and town: what must
// hold after any history, and that one seed gives one history.
#include "behavior/simulation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/registration.h"
#include "character/character_world_fixture.h"
#include "core/behavior_ids.h"
#include "core/rng.h"
#include "world/map_path.h"

namespace velmora::test {
namespace {

struct SimulatedRun {
  std::string summary;
  std::vector<std::string> broken;  // invariants that failed, described
};

SimulatedRun simulate(std::uint64_t seed, int characters, int days) {
  ShippedTables tables;
  Cache world;
  load_shipped_town(world);
  seed_rng(seed);  // generation draws from the process-wide engine
  make_default_world(world, default_normal_config(), characters);
  world.random_engine.seed(seed);
  Registry registry;
  register_all(registry);
  BehaviorEngine engine(registry, game_data());
  engine.output = std::make_shared<QuietOutput>();
  const SimulationTally tally = run_simulation(world, engine, {days, nullptr});

  SimulatedRun run;
  run.summary = simulation_summary(world, game_data(), tally);
  auto broken = [&run](std::string what) { run.broken.push_back(std::move(what)); };
  OrderedMap<int, int> seen;  // character -> scenes listing it
  for (const auto& [path, scene] : world.scene_data)
    for (int id : scene.character_list) {
      ++seen[id];
      auto character = world.character_data.find(id);
      if (character == world.character_data.end())
        broken("scene " + path + " lists unknown character " + std::to_string(id));
      else if (get_map_system_path_str(character->second.position) != path)
        broken("scene " + path + " lists character " + std::to_string(id) + " standing elsewhere");
    }
  for (const auto& [id, character] : world.character_data) {
    const std::string who = "character " + std::to_string(id);
    if (seen[id] != 1) broken(who + " is listed in " + std::to_string(seen[id]) + " scenes");
    for (const auto& [status, value] : character.status)
      if (!std::isfinite(value)) broken(who + " has status " + std::to_string(status) + " not a number");
    if (!std::isfinite(character.hit_point)) broken(who + " has no finite health");
    if (character.dead && (character.state != STATUS_DEAD || character.cause_of_death < 0))
      broken(who + " is dead without the state or the cause");
    const bool busy = !character.dead && character.state != STATUS_ARDER;
    if (busy && character.behavior.duration > 0 && !engine.content.end_events.contains(character.behavior.behavior_id))
      broken(who + " runs behaviour " + std::to_string(character.behavior.behavior_id) + " that has no end");
    if (busy && character.behavior.behavior_id != character.state)
      broken(who + " is in state " + std::to_string(character.state) + " running behaviour " +
             std::to_string(character.behavior.behavior_id));
  }
  return run;
}

TEST(Simulation, ASeededDayKeepsTheWorldConsistent) {
  const SimulatedRun run = simulate(5, 120, 1);
  EXPECT_TRUE(run.broken.empty()) << run.broken.size() << " broken, first: " << run.broken.front();
  EXPECT_NE(run.summary.find("Characters: 120"), std::string::npos) << run.summary;
}

TEST(Simulation, OneSeedOneHistory) {
  const SimulatedRun first = simulate(9, 60, 1);
  const SimulatedRun second = simulate(9, 60, 1);
  EXPECT_EQ(first.summary, second.summary);
  EXPECT_NE(first.summary, simulate(10, 60, 1).summary);
}

}  // namespace
}  // namespace velmora::test
