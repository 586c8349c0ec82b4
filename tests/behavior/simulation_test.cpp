// A short seeded run of the whole living world on the shipped tables and town: what must
// hold after any history, and that one seed gives one history.
#include "behavior/simulation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/registration.h"
#include "character/character_world_fixture.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/rng.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "world/map_path.h"
#include "world/sky.h"

namespace velmora::test {
namespace {

struct SimulatedRun {
  std::string summary;
  std::vector<std::string> broken;  // invariants that failed, described
};

// A town of the shipped tables as a headless run makes it, generated from `seed`. Needs
// ShippedTables.
OwnedWorld seeded_town(std::uint64_t seed, const NormalConfig& config, int characters) {
  OwnedWorld owned_world = make_world();
  load_shipped_town(*owned_world);
  seed_rng(seed);  // generation draws from the process-wide engine
  make_default_world(*owned_world, config, characters);
  return owned_world;
}

// Monday 14 May 2007 at `hour` o'clock.
NormalConfig monday_at(int hour) {
  NormalConfig config = default_normal_config();
  config.year = 2007, config.month = 5, config.day = 14, config.hour = hour, config.minute = 0;
  return config;
}

SimulatedRun simulate(std::uint64_t seed, int characters, int days) {
  ShippedTables tables;
  OwnedWorld owned_world = seeded_town(seed, default_normal_config(), characters);
  Cache& world = *owned_world;
  random_engine(world).seed(seed);
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  engine.output = std::make_shared<QuietOutput>();
  const SimulationTally tally = run_simulation(world, engine, {days, nullptr});

  SimulatedRun run;
  run.summary = simulation_summary(world, game_data(), tally);
  auto broken = [&run](std::string what) { run.broken.push_back(std::move(what)); };
  OrderedMap<int, int> seen;  // character -> scenes listing it
  for (const auto& [path, scene] : scene_data(world))
    for (int id : scene.character_list) {
      ++seen[id];
      auto character = character_data(world).find(id);
      if (character == character_data(world).end())
        broken("scene " + path + " lists unknown character " + std::to_string(id));
      else if (get_map_system_path_str(character->second.position) != path)
        broken("scene " + path + " lists character " + std::to_string(id) + " standing elsewhere");
    }
  for (const auto& [id, character] : character_data(world)) {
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

// The headless town is set up as a new game is: among the rest, the school has its place on
// the globe, so the sun stands in the south at the game clock's noon and in the north at its
// midnight. A town left at 0 degrees east saw its sun eight hours off the clock.
TEST(Simulation, TheHeadlessTownSeesTheGamesSun) {
  ShippedTables tables;
  OwnedWorld owned_world = seeded_town(3, monday_at(0), 20);
  Cache& world = *owned_world;
  const long long midnight = game_time(world);
  const auto azimuth = [&world](long long time) {
    return get_sun_azimuth(time, school_longitude(world), school_latitude(world));
  };
  const double noon = azimuth(midnight + 12 * 3600);
  EXPECT_GT(noon, 135);
  EXPECT_LT(noon, 225);
  const double night = azimuth(midnight);
  EXPECT_TRUE(night < 45 || night > 315) << night;
}

// A school day in the large: a few hundred characters live one Monday of the shipped content.
// The thresholds are far from what the content reaches; they catch a content file that
// breaks a routine (nobody reaches a classroom, the cafeteria, or bed), not a retuning.
TEST(Simulation, AMondayKeepsTheSchoolDay) {
  ShippedTables tables;
  NormalConfig config = monday_at(5);
  // One adult in four, so that a small town still has a teacher for every course.
  config.proportion_teacher = 1;
  config.proportion_student = 3;
  OwnedWorld owned_world = seeded_town(21, config, 400);
  Cache& world = *owned_world;
  random_engine(world).seed(21);
  Registry registry;
  BehaviorEngine engine(registry, game_data());
  register_all(registry, engine);
  engine.output = std::make_shared<QuietOutput>();
  const SimulationTally tally = run_simulation(world, engine, {1, nullptr});

  int pupils = 0, teachers = 0, dead = 0;
  OrderedMap<int, int> members;  // age group -> characters (as the summary groups them)
  for (const auto& [id, character] : character_data(world)) {
    if (id == kPlayerCharacterId) continue;
    dead += character.dead;
    pupils += character.age <= 18 ? 1 : 0;
    teachers += teacher_school_timetable(world).contains(id) ? 1 : 0;
  }
  std::size_t monday_slots = 0;
  for (const auto& [id, slots] : teacher_school_timetable(world))
    for (const TeacherTimeTable& slot : slots) monday_slots += slot.week_day == 0 ? 1 : 0;
  EXPECT_EQ(dead, 0);
  ASSERT_GT(pupils, 100);
  ASSERT_GT(teachers, 0);
  // Pupils sit most of their seven or more lessons; teachers give most of theirs.
  EXPECT_GT(tally.lessons_attended, 4LL * pupils);
  EXPECT_GT(tally.lessons_taught, static_cast<long long>(monday_slots) / 2);

  auto share = [&tally](int hour, int behavior_id) {
    return tally.living_minutes[hour] > 0 ? tally.minutes[hour][behavior_id] / tally.living_minutes[hour] : 0.0;
  };
  // Mid-morning: in class. Pupils are two in five of this town and 10:00 holds a break, so
  // the share tops out near 0.34; seeds 21 to 25 give 0.30 to 0.32. Daydreaming once kept a
  // pupil or a teacher daydreaming through the lesson (a character re-chooses its goal of the
  // slice while its premises hold, and daydreaming had none): then the share fell to 0.24.
  EXPECT_GT(share(10, behavior::ATTEND_CLASS), 0.3);
  EXPECT_GT(share(15, behavior::ATTEND_CLASS), 0.3);
  EXPECT_LT(share(20, behavior::ATTEND_CLASS), 0.15);  // evening: only the seniors' study period
  EXPECT_GT(share(2, behavior::SLEEP), 0.8);            // the night: asleep
  EXPECT_LT(share(10, behavior::SLEEP), 0.05);

  // Every age group eats on the day: at least nine in ten of each.
  for (const auto& [id, character] : character_data(world))
    if (id != kPlayerCharacterId) {
      int group = character.age > 18 ? 3 : -1;
      for (const auto& [cid, school] : game_data().config_school)
        if (character.age >= school.min_age && character.age <= school.max_age) group = cid;
      ++members[group];
    }
  for (const auto& [group, size] : members) {
    auto days = tally.eaters_by_group_day.find(group);
    ASSERT_NE(days, tally.eaters_by_group_day.end()) << "group " << group << " never ate";
    auto first = days->second.find(0);
    ASSERT_NE(first, days->second.end());
    EXPECT_GE(static_cast<double>(first->second.size()), 0.9 * size) << "group " << group;
  }
}

}  // namespace
}  // namespace velmora::test
