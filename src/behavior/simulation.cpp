#include "behavior/simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <sstream>

#include "behavior/time_advance.h"
#include "character/character_generation.h"
#include "character/new_world.h"
#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "settle/settle_behavior.h"
#include "world/calendar.h"
#include "world/class_time.h"
#include "world/school_day.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

int age_group(const GameData& data, int age) { return simulation_age_group(data, age); }
std::string age_group_name(const GameData& data, int group) { return simulation_age_group_name(data, group); }
std::string state_label(const GameData& data, int id) { return simulation_behavior_name(data, id); }

// A relation as one number: the holder in the high half, the other in the low.
std::uint64_t relation_key(int holder, int other) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(holder)) << 32) | static_cast<std::uint32_t>(other);
}

// The state of the town at a day's end, into `day`; `relations` is left holding the
// relations held now, sorted, and is read as those of the day before.
void take_day_end(const Cache& world, DayTally& day, std::vector<std::uint64_t>& relations) {
  std::vector<std::uint64_t> now;
  for (const auto& [id, character] : character_data(world)) {
    if (id == kPlayerCharacterId) continue;
    // A feeling toward someone is a relation; without a recorded level it is a stranger's.
    for (const auto& [other, feeling] : character.favorability) {
      now.push_back(relation_key(id, other));
      auto recorded = character.social_contact_data.find(other);
      const int level = recorded == character.social_contact_data.end() ? kNeutralSocial : recorded->second;
      if (level >= 0 && level <= 10) ++day.relations_by_level[level];
    }
    if (character.dead) {
      ++day.dead;
      ++day.died_of[character.cause_of_death];
      continue;
    }
    ++day.living;
    auto value = [&character](int status) {
      auto found = character.status.find(status);
      return found == character.status.end() ? 0.0 : found->second;
    };
    day.hunger += value(kHungerStatus);
    day.thirst += value(kThirstStatus);
    day.tiredness += value(kTirednessStatus);
    if (character.follow >= 0 && character.follow != id) ++day.follows;
  }
  if (day.living > 0) {
    day.hunger /= day.living;
    day.thirst /= day.living;
    day.tiredness /= day.living;
  }
  std::sort(now.begin(), now.end());
  std::vector<std::uint64_t> changed;
  std::set_difference(now.begin(), now.end(), relations.begin(), relations.end(), std::back_inserter(changed));
  day.new_relations = static_cast<long long>(changed.size());
  changed.clear();
  std::set_difference(relations.begin(), relations.end(), now.begin(), now.end(), std::back_inserter(changed));
  day.lost_relations = static_cast<long long>(changed.size());
  relations.swap(now);
}

// The key of an unordered pair: the lower id in the high half.
std::uint64_t pair_key(int one, int other) { return relation_key(std::min(one, other), std::max(one, other)); }

double feeling_toward(const Character& holder, int other) {
  auto found = holder.favorability.find(other);
  return found == holder.favorability.end() ? 0.0 : found->second;
}

// The feelings of a character and its target before a settlement, to tell afterwards what its
// effects did to them.
struct PairBefore {
  int target = -1;
  double own = 0, targets = 0;
};

PairBefore pair_before(const Cache& world, int id) {
  auto actor = character_data(world).find(id);
  if (actor == character_data(world).end()) return {};
  const int target_id = actor->second.target_character_id;
  auto target = character_data(world).find(target_id);
  if (target_id == id || target == character_data(world).end()) return {};
  return {target_id, feeling_toward(actor->second, target_id), feeling_toward(target->second, id)};
}

// Files what a settlement of `id`, ended at `end`, did to the feelings between it and its
// target. The target's feeling only moves through the effects; the character's own also fades
// in the settlement, but not once it changed at the settlement's time (a change starts the
// fading count again), so a move of the own feeling counts only when its change time is then.
void file_pair_settlement(SimulationTally& tally, const Cache& world, int id, const PairBefore& before,
                          long long end, int behavior_id, int minutes, long long first_moment) {
  const Character& actor = character_record(world, id);
  if (!character_data(world).contains(before.target)) return;
  const Character& target = character_record(world, before.target);
  auto changed = actor.social_contact_last_cut_down_time.find(before.target);
  const bool own_by_effect = changed != actor.social_contact_last_cut_down_time.end() && changed->second == end;
  const double own = own_by_effect ? feeling_toward(actor, before.target) - before.own : 0.0;
  const double targets = feeling_toward(target, id) - before.targets;
  if (own == 0 && targets == 0) return;
  PairInteractions& pair = tally.pairs[pair_key(id, before.target)];
  ++pair.settlements;
  if (behavior_id >= 0 && behavior_id < PairInteractions::kBehaviorIds) ++pair.by_behavior[behavior_id];
  const int day = static_cast<int>((end - first_moment) / 86400) + 1;
  for (double delta : {own, targets}) {
    (delta > 0 ? pair.raised : pair.lowered) += delta;
    if (delta > pair.largest_rise) {
      pair.largest_rise = delta;
      pair.largest_rise_behavior = behavior_id;
      pair.largest_rise_minutes = minutes;
    }
  }
  for (double feeling : {feeling_toward(actor, before.target), feeling_toward(target, id)}) {
    const int level = get_favorability_social(feeling);
    if (level >= 9 && pair.first_day_loved == 0) pair.first_day_loved = day;
    if (level <= 2 && pair.first_day_hated == 0) pair.first_day_hated = day;
  }
}

// The strongest feelings held at the end either way, with the settlements behind them, and
// how many feelings at levels 9-10 and 0-2 no settlement explains.
void take_strongest_feelings(const Cache& world, SimulationTally& tally) {
  struct Held {
    double feeling;
    int holder, other;
  };
  std::vector<Held> all;
  ExtremeFeelings& e = tally.extremes;
  auto count = [](long long& extreme, long long& unexplained, int& fewest, int settlements) {
    ++extreme;
    unexplained += settlements == 0 ? 1 : 0;
    if (fewest < 0 || settlements < fewest) fewest = settlements;
  };
  for (const auto& [id, character] : character_data(world)) {
    if (id == kPlayerCharacterId) continue;
    for (const auto& [other, feeling] : character.favorability) {
      const int level = get_favorability_social(feeling);
      if (level >= 9 || level <= 2) {
        auto pair = tally.pairs.find(pair_key(id, other));
        const int settlements = pair == tally.pairs.end() ? 0 : pair->second.settlements;
        if (level >= 9)
          count(e.loved, e.loved_without_settlements, e.fewest_settlements_loved, settlements);
        else
          count(e.hated, e.hated_without_settlements, e.fewest_settlements_hated, settlements);
      }
      if (feeling != 0) all.push_back({feeling, id, other});
    }
  }
  // Two characters close to each other usually feel alike both ways: each pair is listed once,
  // by the stronger of its two feelings, so the list shows as many pairs as it can.
  auto keep = [&](std::vector<FeelingAtEnd>& kept, auto stronger, auto wanted) {
    const std::size_t n = std::min(2 * kStrongestFeelingsKept, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n), all.end(), stronger);
    std::vector<std::uint64_t> listed;
    for (std::size_t i = 0; i < n && kept.size() < kStrongestFeelingsKept; ++i) {
      const Held& held = all[i];
      if (!wanted(held.feeling)) break;
      const std::uint64_t pair = pair_key(held.holder, held.other);
      if (std::find(listed.begin(), listed.end(), pair) != listed.end()) continue;
      listed.push_back(pair);
      FeelingAtEnd f;
      f.holder = held.holder;
      f.other = held.other;
      f.feeling = held.feeling;
      f.level = get_favorability_social(held.feeling);
      f.holder_name = character_record(world, held.holder).name;
      if (auto other = character_data(world).find(held.other); other != character_data(world).end()) {
        f.back = feeling_toward(other->second, held.holder);
        f.other_name = other->second.name;
      }
      if (auto pair = tally.pairs.find(pair_key(held.holder, held.other)); pair != tally.pairs.end())
        f.between = pair->second;
      kept.push_back(std::move(f));
    }
  };
  // Ties go to the lower ids, so that one seed gives one list.
  keep(
      tally.highest_feelings,
      [](const Held& a, const Held& b) {
        return a.feeling > b.feeling || (a.feeling == b.feeling && std::pair(a.holder, a.other) < std::pair(b.holder, b.other));
      },
      [](double feeling) { return feeling > 0; });
  keep(
      tally.lowest_feelings,
      [](const Held& a, const Held& b) {
        return a.feeling < b.feeling || (a.feeling == b.feeling && std::pair(a.holder, a.other) < std::pair(b.holder, b.other));
      },
      [](double feeling) { return feeling < 0; });
}

// Adds the minutes from `from` to `to` to the behaviour's column of each hour they cover.
void spread_over_hours(SimulationTally& tally, int behavior_id, long long from, long long to) {
  if (behavior_id < 0 || behavior_id >= SimulationTally::kBehaviorIds) return;
  while (from < to) {
    const long long hour_end = from - (from + kGameZoneOffset) % 3600 + 3600;
    const long long until = std::min(to, hour_end);
    tally.minutes[to_civil_time(from).hour][behavior_id] += static_cast<double>(until - from) / 60.0;
    from = until;
  }
}

}  // namespace

int simulation_age_group(const GameData& data, int age) {
  int group = 0;
  for (const auto& [cid, school] : data.config_school) {
    if (age >= school.min_age && age <= school.max_age) return cid;
    group = std::max(group, cid + 1);
  }
  return age > kOldestPupilAge ? group : -1;
}

std::string simulation_age_group_name(const GameData& data, int group) {
  if (auto school = data.config_school.find(group); school != data.config_school.end()) return school->second.name;
  return group < 0 ? "other" : "adults";
}

std::string simulation_behavior_name(const GameData& data, int behavior_id) {
  if (auto row = data.config_status.find(behavior_id); row != data.config_status.end()) return row->second.name;
  return "#" + std::to_string(behavior_id);
}

void make_default_world(Cache& world, const NormalConfig& config, int characters) {
  init_time(world, config);
  PopulationSettings population;
  population.random_npc_max = characters >= 0 ? characters : config.random_npc_max;
  population.proportion_teacher = config.proportion_teacher;
  population.proportion_student = config.proportion_student;
  populate_new_world(world, population);
  init_attr(world, kPlayerCharacterId);
  // The set-up a new game runs after the creation screens, step for step: a town of its own
  // would differ from the player's in the order of its draws, and had no place on the globe,
  // so its sun rose and set eight hours off the game's clock.
  game_start(world);
}

SimulationTally run_simulation(Cache& world, BehaviorEngine& engine, const SimulationOptions& options) {
  SimulationTally tally;
  const GameData& data = engine.data;
  long long last_slice_end = game_time(world);
  // Every living character's minutes of each hour, and within them the minutes each ended
  // behaviour covered, spread over the hours it ran; what is left of an hour was idle.
  engine.after_slice = [&tally, &last_slice_end](Cache& w) {
    const double minutes = static_cast<double>(game_time(w) - last_slice_end) / 60.0;
    // A slice ending on the hour belongs to the hour before.
    const int hour = to_civil_time(game_time(w) - 1).hour;
    last_slice_end = game_time(w);
    if (minutes <= 0) return;
    for (const auto& [id, character] : character_data(w))
      if (id != kPlayerCharacterId && !character.dead) tally.living_minutes[hour] += minutes;
  };
  const long long first_moment = game_time(world);
  engine.behavior_ended = [&tally, &data, first_moment](Cache& w, int id) {
    const Character& character = character_data(w).at(id);
    ++tally.behaviors_ended;
    if (character.behavior.duration <= 0) return;
    const int behavior_id = character.behavior.behavior_id;
    if (id != kPlayerCharacterId)
      spread_over_hours(tally, behavior_id, std::max(character.behavior.start_time, first_moment),
                        character.behavior.start_time + 60LL * character.behavior.duration);
    const int group = age_group(data, character.age);
    // The day of the run the behaviour began on; one begun before the run counts to the first.
    const long long day = std::max(0LL, (character.behavior.start_time - first_moment) / 86400);
    DayTally* today = day < static_cast<long long>(tally.by_day.size()) ? &tally.by_day[day] : nullptr;
    switch (behavior_id) {
      case behavior::ATTEND_CLASS:
        ++tally.lessons_attended;
        if (today) ++today->lessons_attended;
        break;
      case behavior::TEACHING:
        ++tally.lessons_taught;
        if (today) ++today->lessons_taught;
        break;
      case behavior::EAT: {
        ++tally.meals_by_group[group];
        if (today) ++today->meals_by_group[group];
        tally.eaters_by_group_day[group][day].insert(id);
        break;
      }
      default: break;
    }
  };
  // Around each settlement: what its effects did to the feelings between the character and
  // its target.
  const SettleHook settle = engine.settle;
  if (settle && options.trace_feelings)
    engine.settle = [&tally, &settle, first_moment](Cache& w, const Registry& registry, int id, long long end,
                                                    const PreparedEvent& event) {
      const PairBefore before = pair_before(w, id);
      const Behavior& ended = character_data(w).at(id).behavior;
      const int behavior_id = ended.behavior_id;
      const long long started = ended.start_time;
      std::optional<SettleOutcome> outcome = settle(w, registry, id, end, event);
      if (before.target >= 0)
        file_pair_settlement(tally, w, id, before, end, behavior_id, static_cast<int>((end - started) / 60),
                             first_moment);
      return outcome;
    };
  tally.days = options.days;
  tally.by_day.assign(static_cast<std::size_t>(std::max(options.days, 0)), DayTally{});
  for (const auto& [id, character] : character_data(world))
    if (id != kPlayerCharacterId) ++tally.population_by_group[age_group(data, character.age)];
  // The lessons the teachers' timetables hold on the days of the run.
  for (int day = 0; day < options.days; ++day) {
    const int week_day = to_civil_time(first_moment + 86400LL * day).week_day;
    for (const auto& [id, slots] : teacher_school_timetable(world))
      for (const TeacherTimeTable& slot : slots)
        if (slot.week_day == week_day) {
          ++tally.lessons_scheduled;
          ++tally.by_day[static_cast<std::size_t>(day)].lessons_scheduled;
        }
  }
  // The relations held at the start, so that the first day's new ones are its own.
  std::vector<std::uint64_t> relations;
  {
    DayTally start;
    take_day_end(world, start, relations);
  }
  const int hours = options.days * 24;
  for (int hour = 0; hour < hours; ++hour) {
    game_update_flow(world, engine, 60);
    if ((hour + 1) % 24 == 0) {
      DayTally& day = tally.by_day[static_cast<std::size_t>(hour / 24)];
      take_day_end(world, day, relations);
    }
    if (options.progress) {
      int living = 0;
      for (const auto& [id, character] : character_data(world)) living += character.dead ? 0 : 1;
      *options.progress << "day " << hour / 24 + 1 << "/" << options.days << "  " << format_date_text(game_time(world))
                        << "  living " << living << "\n"
                        << std::flush;
    }
  }
  // Behaviours still running when the run ends count up to its end (the last night's sleep).
  for (const auto& [id, character] : character_data(world))
    if (id != kPlayerCharacterId && !character.dead && character.state != STATUS_ARDER && character.behavior.duration > 0)
      spread_over_hours(tally, character.behavior.behavior_id, std::max(character.behavior.start_time, first_moment),
                        std::min(game_time(world), character.behavior.start_time + 60LL * character.behavior.duration));
  for (const auto& [group, days] : tally.eaters_by_group_day)
    for (const auto& [day, eaters] : days)
      if (day < static_cast<long long>(tally.by_day.size()))
        tally.by_day[static_cast<std::size_t>(day)].eaters_by_group[group] = static_cast<long long>(eaters.size());
  if (options.trace_feelings) {
    take_strongest_feelings(world, tally);
    tally.feelings_traced = true;
  }
  engine.after_slice = nullptr;
  engine.behavior_ended = nullptr;
  engine.settle = settle;
  return tally;
}

std::string simulation_summary(const Cache& world, const GameData& data, const SimulationTally& tally) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2);
  int living = 0, dead = 0;
  OrderedMap<int, int> causes;
  double hunger = 0, thirst = 0, tiredness = 0;
  OrderedMap<int, long long> relations;  // social class -> relations held
  for (const auto& [id, character] : character_data(world)) {
    if (id == kPlayerCharacterId) continue;
    if (character.dead) {
      ++dead;
      ++causes[character.cause_of_death];
      continue;
    }
    ++living;
    auto value = [&character](int status) {
      auto found = character.status.find(status);
      return found == character.status.end() ? 0.0 : found->second;
    };
    hunger += value(kHungerStatus);
    thirst += value(kThirstStatus);
    tiredness += value(kTirednessStatus);
    for (const auto& [social, members] : character.social_contact) relations[social] += static_cast<long long>(members.size());
  }
  out << "Simulated to " << format_date_text(game_time(world)) << "\n";
  out << "Characters: " << living + dead << "  living " << living << "  dead " << dead << "\n";
  OrderedMap<int, int> population;
  for (const auto& [id, character] : character_data(world))
    if (id != kPlayerCharacterId) ++population[age_group(data, character.age)];
  for (const auto& [cause, count] : causes) {
    auto row = data.config_cause_of_death.find(cause);
    out << "  died of " << (row == data.config_cause_of_death.end() ? std::to_string(cause) : row->second.name) << ": "
        << count << "\n";
  }
  if (living > 0)
    out << "Average of the living: hunger " << hunger / living << "  thirst " << thirst / living << "  tiredness "
        << tiredness / living << "\n";
  out << "Lessons attended " << tally.lessons_attended << "  lessons taught " << tally.lessons_taught << " of "
      << tally.lessons_scheduled << " scheduled"
      << "  behaviours ended " << tally.behaviors_ended << "\n";
  // Bites eaten per group, and how many of the group ate on each day of the run: a group that
  // cannot reach the counter shows as a low share.
  out << "Meals by age group (bites; characters in the group; share that ate on each day):\n";
  std::vector<int> groups;
  for (const auto& [cid, school] : data.config_school) groups.push_back(cid);
  groups.push_back(age_group(data, 19));
  for (int group : groups) {
    auto meals = tally.meals_by_group.find(group);
    auto members = population.find(group);
    const int size = members == population.end() ? 0 : members->second;
    out << "  " << age_group_name(data, group) << ": " << (meals == tally.meals_by_group.end() ? 0 : meals->second)
        << " bites; " << size << " characters;";
    auto days = tally.eaters_by_group_day.find(group);
    for (int day = 0; day < tally.days; ++day) {
      std::size_t eaters = 0;
      if (days != tally.eaters_by_group_day.end())
        if (auto found = days->second.find(day); found != days->second.end()) eaters = found->second.size();
      out << " day " << day + 1 << " " << std::setprecision(0) << (size > 0 ? 100.0 * static_cast<double>(eaters) / size : 0.0)
          << "%" << std::setprecision(2);
    }
    out << "\n";
  }
  out << "Relations held by social class:";
  if (relations.empty()) out << " none";
  std::vector<std::pair<int, long long>> sorted(relations.begin(), relations.end());
  std::sort(sorted.begin(), sorted.end());
  for (const auto& [social, count] : sorted) out << "  " << social << ":" << count;
  out << "\n";

  // Share of time per behaviour by hour: one row per hour, the behaviours that took at least
  // one per cent of it.
  out << "Share of time by hour of the day (per cent of the living's minutes):\n";
  for (int hour = 0; hour < 24; ++hour) {
    const double total = tally.living_minutes[hour];
    if (total <= 0) continue;
    out << "  " << std::setw(2) << std::setfill('0') << hour << std::setfill(' ') << ":00";
    std::vector<std::pair<double, int>> shares;
    double busy = 0;
    for (int id = 1; id < SimulationTally::kBehaviorIds; ++id) {
      busy += tally.minutes[hour][id];
      if (tally.minutes[hour][id] > 0) shares.emplace_back(tally.minutes[hour][id] / total * 100, id);
    }
    if (total > busy) shares.emplace_back((total - busy) / total * 100, 0);
    std::sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
    for (const auto& [share, id] : shares)
      if (share >= 1) out << "  " << state_label(data, id) << " " << std::setprecision(0) << share << std::setprecision(2);
    out << "\n";
  }
  return out.str();
}

}  // namespace velmora
