#pragma once
// A headless run of the living world: a default world is made, the player stands idle, and
// the game days go by while every other character lives them. What happened is tallied into
// a summary a designer can read (who lives, what everybody does at each hour, lessons, meals,
// hunger, relations). One seed gives one history, so two runs print the same summary.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "behavior/behavior_engine.h"
#include "core/world_fwd.h"
#include "core/config.h"

namespace velmora {

// The default world of a new game without the creation screens: the clock at the settings'
// start, `characters` generated characters (the settings' number when negative), the player
// a blank idle record, then the game's own set-up (rooms, timetables, kitchens, shops, the
// school's place on the globe). Expects the tables, names and map loaded.
void make_default_world(Cache& world, const NormalConfig& config, int characters);

struct SimulationOptions {
  int days = 1;
  // Progress lines (one per game hour) go here when not null.
  std::ostream* progress = nullptr;
  // Whether to file what each settlement did to the feelings between a character and its
  // target, for the strongest feelings of the report (a little extra work per settlement).
  bool trace_feelings = false;
};

// What one day of a run left behind, taken at the day's end (the counts of things that
// happened are of that day alone).
struct DayTally {
  int living = 0, dead = 0;
  OrderedMap<int, int> died_of;  // cause of death -> the dead so far
  // Averages of the living non-players.
  double hunger = 0, thirst = 0, tiredness = 0;
  long long lessons_attended = 0, lessons_taught = 0, lessons_scheduled = 0;
  OrderedMap<int, long long> meals_by_group;   // age group -> bites eaten that day
  OrderedMap<int, long long> eaters_by_group;  // age group -> characters that ate that day
  // Relation level (0 to 10) -> the relations held at that level: one per character and
  // other character it has a feeling toward (a stranger's level 5 until the feeling settles
  // into another).
  long long relations_by_level[11] = {};
  long long new_relations = 0, lost_relations = 0;  // since the day before
  long long follows = 0;                            // the living who follow someone
};

// What the settlements between two characters did to their feelings for each other: the
// evidence behind a strong feeling. A settlement counts when the behaviour of one was aimed at
// the other and an effect moved one of the two feelings; fading is left out.
struct PairInteractions {
  static constexpr int kBehaviorIds = 32;
  int settlements = 0;
  double raised = 0, lowered = 0;  // the rises and the falls of the two feelings added up
  double largest_rise = 0;         // of one feeling in one settlement
  int largest_rise_behavior = -1, largest_rise_minutes = 0;
  // The day of the run (from 1) a feeling of the pair first reached level 9 or more, or 2 or
  // less, through these settlements; 0 when it did not.
  int first_day_loved = 0, first_day_hated = 0;
  int by_behavior[kBehaviorIds] = {};  // settlements per behaviour id
};

// One feeling held at the end of a run, with the settlements behind it.
struct FeelingAtEnd {
  int holder = 0, other = 0;
  std::string holder_name, other_name;
  double feeling = 0, back = 0;  // the holder's feeling, and the other's toward the holder
  int level = 0;
  PairInteractions between;
};

// The feelings at levels 9-10 and 0-2 at the end, and how many of them no settlement between
// the two explains.
struct ExtremeFeelings {
  long long loved = 0, loved_without_settlements = 0;
  long long hated = 0, hated_without_settlements = 0;
  int fewest_settlements_loved = -1, fewest_settlements_hated = -1;
};

// Tallies of a run, filled while the days go by.
struct SimulationTally {
  static constexpr int kBehaviorIds = PairInteractions::kBehaviorIds;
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
  // Age group -> its characters (non-players), as the meals are grouped.
  OrderedMap<int, int> population_by_group;
  std::vector<DayTally> by_day;
  // Unordered pair of characters (the lower id in the high half) -> their settlements.
  std::unordered_map<std::uint64_t, PairInteractions> pairs;
  // The strongest feelings at the end, either way, and the extremes counted, when the run
  // traced them.
  bool feelings_traced = false;
  std::vector<FeelingAtEnd> highest_feelings, lowest_feelings;
  ExtremeFeelings extremes;
};

// How many of the strongest feelings either way the tally keeps (a pair once).
inline constexpr std::size_t kStrongestFeelingsKept = 10;

// The age group a character of `age` is counted in: the school its age belongs to, the
// adults after the last school (as one more group), -1 for a child below every school.
int simulation_age_group(const GameData& data, int age);
// The name of an age group: the school's, "adults" or "other".
std::string simulation_age_group_name(const GameData& data, int group);
// The name of a behaviour (or status) id as the tables give it, "#id" when they do not.
std::string simulation_behavior_name(const GameData& data, int behavior_id);

// Runs `options.days` game days on `world` with the engine, the player idle.
SimulationTally run_simulation(Cache& world, BehaviorEngine& engine, const SimulationOptions& options);

// The designer's summary of a run: deterministic for a seed (no timings in it).
std::string simulation_summary(const Cache& world, const GameData& data, const SimulationTally& tally);

}  // namespace velmora
