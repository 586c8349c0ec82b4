#pragma once
// A headless run of the living world: a default world is made, the player stands idle, and
// the game days go by while every other character lives them. What happened is tallied into
// a summary a designer can read (who lives, what everybody does at each hour, lessons, meals,
// hunger, relations). One seed gives one history, so two runs print the same summary.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "behavior/behavior_engine.h"
#include "core/world_fwd.h"
#include "core/config.h"

namespace velmora {

// The default world of a new game without the creation screens: the clock at the settings'
// start, `characters` generated characters (the settings' number when negative), the player
// a blank idle record, the school timetable laid out. Expects the tables, names and map loaded.
void make_default_world(Cache& world, const NormalConfig& config, int characters);

struct SimulationOptions {
  int days = 1;
  // Progress lines (one per game hour) go here when not null.
  std::ostream* progress = nullptr;
};

// Tallies of a run, filled while the days go by.
struct SimulationTally {
  static constexpr int kBehaviorIds = 32;
  int days = 0;
  // hour of the day -> behaviour id -> character-minutes of the ended behaviours that ran in
  // it (non-players); the living non-players' minutes of each hour of the day.
  double minutes[24][kBehaviorIds] = {};
  double living_minutes[24] = {};
  long long lessons_attended = 0, lessons_taught = 0, lessons_scheduled = 0;
  // age group (school id, or the adults after the last school) -> meals eaten
  OrderedMap<int, long long> meals_by_group;
  // age group -> day of the run (from 0) -> the characters that ate on it
  OrderedMap<int, OrderedMap<long long, OrderedSet<int>>> eaters_by_group_day;
  long long behaviors_ended = 0;
};

// Runs `options.days` game days on `world` with the engine, the player idle.
SimulationTally run_simulation(Cache& world, BehaviorEngine& engine, const SimulationOptions& options);

// The designer's summary of a run: deterministic for a seed (no timings in it).
std::string simulation_summary(const Cache& world, const GameData& data, const SimulationTally& tally);

}  // namespace velmora
