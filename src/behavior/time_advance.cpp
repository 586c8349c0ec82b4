#include "behavior/time_advance.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "behavior/events.h"
#include "behavior/planner.h"
#include "character/similar_character.h"
#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "world/calendar.h"

namespace velmora {

namespace {

constexpr double kHungerPerMinute = 0.02;   // hunger and thirst alike
constexpr double kTirednessPerMinute = 0.0694;
constexpr double kSuddenDeathPerMinute = 0.011574074074074073;  // certain after six days

// Minutes from `time` to the next full hour of the game clock; 60 on a full hour.
double minutes_to_full_hour(long long time) {
  long long into_hour = (time + kGameZoneOffset) % 3600;
  if (into_hour < 0) into_hour += 3600;
  return (3600 - into_hour) / 60.0;
}

// The stored entry at the place a character's id names (records are stored in id order),
// whether or not it is that character's; null past the table.
const std::pair<int, Character>* entry_at_id_place(Cache& world, int character_id) {
  auto& characters = character_data(world);
  if (character_id < 0 || static_cast<std::size_t>(character_id) >= characters.size()) return nullptr;
  return &*characters.nth(static_cast<std::size_t>(character_id));
}

// Asks the memory for the lines of a record that a step reads first, a few steps ahead:
// in a large town the records no longer fit the caches, and each step would otherwise
// begin with a wait. The address is computed, not read, so a record stored out of id order
// only costs a useless prefetch.
void prefetch_record(Cache& world, int character_id) {
  const auto* entry = entry_at_id_place(world, character_id);
  if (entry == nullptr) return;
  const auto& placed = *entry;
  // From the id to the end of the behaviour: the fields the record puts first for this.
  const char* from = reinterpret_cast<const char*>(&placed);
  const char* to = reinterpret_cast<const char*>(&placed.second.behavior + 1);
  for (const char* line = from; line < to; line += 64) __builtin_prefetch(line);
}

// The second stage, a couple of steps later, once the record's first lines have come: the
// first values of the maps a step reads of nearly everybody (state, natures, feelings and
// relations with their fading times, what it wears and is interested in). Each is a block of
// its own elsewhere in the heap, and asked for together they arrive together instead of one
// wait after another.
void prefetch_step_maps(Cache& world, int character_id) {
  const auto* entry = entry_at_id_place(world, character_id);
  if (entry == nullptr || entry->first != character_id) return;  // its fields are read here
  const Character& c = entry->second;
  const auto ask = [](const auto& values) {
    if (!values.empty()) __builtin_prefetch(&*values.begin());
  };
  ask(c.status);
  ask(c.position);
  ask(c.nature);
  ask(c.favorability);
  ask(c.social_contact);
  ask(c.social_contact_data);
  ask(c.social_contact_last_time);
  ask(c.social_contact_last_cut_down_time);
  ask(c.put_on);
  ask(c.knowledge_interest);
}

}  // namespace

std::vector<double> slice_minutes(long long game_time, double add_time) {
  std::vector<double> slices;
  double remaining = add_time;
  long long time = game_time;
  while (true) {
    const double to_hour = minutes_to_full_hour(time);
    if (to_hour < remaining) {
      const double slice = std::min(to_hour, 30.0);
      slices.push_back(slice);
      time += std::llround(slice * 60);
      remaining -= slice;
    } else {
      slices.push_back(remaining);
      break;
    }
  }
  return slices;
}

void game_update_flow(Cache& world, BehaviorEngine& engine, double add_time) {
  engine.begin_step();
  if (auto event = handle_event(world, engine, kPlayerCharacterId, 1); event && !event->text.empty())
    engine.output->event_text(*event);
  for (double slice : slice_minutes(game_time(world), add_time)) {
    game_time(world) += std::llround(slice * 60);
    init_character_behavior(world, engine);
    engine.output->date_line(format_date_text(game_time(world)), engine.width());
  }
  engine.output->focus_command_line();
}

WorldAdvance advance_through(BehaviorEngine& engine) {
  return [&engine](Cache& world, int minutes) {
    engine.resolve_again();
    game_update_flow(world, engine, minutes);
  };
}

void init_character_behavior(Cache& world, BehaviorEngine& engine) {
  const PhaseClock::Phase outer = engine.phases.enter(PhaseClock::kSimilarity);
  build_similar_character_searcher(world);
  if (engine.slice_started) engine.slice_started(world);
  engine.phases.enter(PhaseClock::kUpkeep);
  character_target_data(world).clear();
  ++engine.slice_stamp;  // the goals noted for the choices just cleared are void
  character_target_score_data(world).clear();
  engine.popularity.clear();

  know_who_is_gone(world, engine.machine_scratch);
  std::vector<int>& ids = engine.slice_order;
  ids.clear();
  for (const auto& [id, character] : character_data(world)) ids.push_back(id);
  std::sort(ids.begin(), ids.end(), std::greater<int>());
  const std::size_t everyone = ids.size();
  // Passes over those still busy, in the same order; a character leaves the list once it is
  // over. A few busy characters (buyers spend a minute a step) make for many passes, and a
  // pass over the whole town for each would grow with its size.
  while (over_behavior_character(world).size() < everyone) {
    std::size_t kept = 0;
    for (std::size_t next = 0; next < ids.size(); ++next) {
      const int id = ids[next];
      if (next + 4 < ids.size()) prefetch_record(world, ids[next + 4]);
      if (next + 2 < ids.size()) prefetch_step_maps(world, ids[next + 2]);
      if (over_behavior_character(world).contains(id)) continue;
      // The player acts only once the whole population has caught up.
      if (id != kPlayerCharacterId || over_behavior_character(world).size() + 1 >= everyone)
        character_behavior(world, engine, id, game_time(world));
      if (!over_behavior_character(world).contains(id)) ids[kept++] = id;
    }
    ids.resize(kept);
  }
  over_behavior_character(world).clear();
  engine.machine_scratch.gone_known = false;
  if (engine.after_slice) engine.after_slice(world);
  engine.phases.enter(outer);
}

void character_behavior(Cache& world, BehaviorEngine& engine, int character_id, long long now_time) {
  Character& character = character_record(world, character_id);
  character.premise_data.clear();  // unused; see Character::premise_data
  engine.begin_step();
  if (character.dead) {
    over_behavior_character(world).insert(character_id);
    return;
  }
  if (character.behavior.start_time == 0) character.behavior.start_time = now_time;
  if (character.state == STATUS_ARDER) {
    if (character_id == kPlayerCharacterId) {
      // The player never plans: it waits for the next instruction.
      over_behavior_character(world).insert(character_id);
    } else {
      character_target_judge(world, engine, character_id, now_time);
      Character& planned = character_record(world, character_id);
      if (planned.behavior.start_time >= now_time) {
        over_behavior_character(world).insert(character_id);
        planned.ai_target.clear();
      } else {
        planned.behavior.start_time += 60;
      }
    }
  } else if (judge_character_status(world, engine, character_id, now_time) == 1) {
    over_behavior_character(world).insert(character_id);
  }
  judge_character_dead(world, character_id);
  // A death is news to the machines, which draw partners among the living by place.
  if (engine.machine_scratch.gone_known && character_record(world, character_id).dead)
    engine.machine_scratch.gone.push_back(character_id);
}

int judge_character_status(Cache& world, BehaviorEngine& engine, int character_id, long long now_time) {
  Character& character = character_record(world, character_id);
  const long long start = character.behavior.start_time;
  // A negative duration would move the character's clock backwards and never let the slice
  // end: it counts as a behaviour of no time.
  const int duration = std::max(character.behavior.duration, 0);
  const long long end = start + 60LL * duration;
  const int ended = judge_date_big_or_small(static_cast<double>(now_time), static_cast<double>(end));
  if (duration == 0) {
    character.behavior = Behavior{};
    character.behavior.start_time = end;
    character.state = STATUS_ARDER;
    return 1;
  }

  const long long last = character.last_hunger_time ? character.last_hunger_time : start;
  const long long minutes = std::max(0LL, (now_time - last) / 60);
  character.status[kHungerStatus] += kHungerPerMinute * static_cast<double>(minutes);
  character.status[kThirstStatus] += kHungerPerMinute * static_cast<double>(minutes);
  character.last_hunger_time = now_time;

  if (character.state != STATUS_SLEEP) {
    // The whole duration counts at every judgement of the behaviour, as the rules have it.
    double& tiredness = character.status[kTirednessStatus];
    tiredness += kTirednessPerMinute * duration;
    if (tiredness >= 100) {
      if (character.extreme_exhaustion_time == 0) character.extreme_exhaustion_time = game_time(world);
    } else {
      character.extreme_exhaustion_time = 0;
    }
  }

  if (ended != 0) {
    if (engine.behavior_ended) engine.behavior_ended(world, character_id);
    const PhaseClock::Phase outer = engine.phases.enter(PhaseClock::kEvents);
    const PreparedEvent* prepared = choose_prepared_event(world, engine, character_id, 0);
    const Event* event = prepared == nullptr ? nullptr : prepared->row;
    // The text is filled in before the settlement, from the state the behaviour ended in, and
    // only for a character the player watches: nobody reads the others' texts. Watching can
    // only end during a settlement (a walk away leaves the player without a target), so a
    // text filled in here is one the player might still see.
    std::optional<DrawEventTextPanel> text;
    if (event && player_watches(world, character_id)) text.emplace(world, *event, character_id, engine.width());
    std::optional<SettleOutcome> settled;
    if (event && engine.settle) {
      engine.phases.enter(PhaseClock::kSettlement);
      settled = engine.settle(world, engine.registry, character_id, end, *prepared);
    }
    engine.phases.enter(outer);
    if (event) {
      Character& after = character_record(world, character_id);
      after.behavior.behavior_id = behavior::SHARE_BLANKLY;
      after.behavior.move_target.clear();
      after.behavior.move_src.clear();
      if (player_watches(world, character_id)) {
        // Should a settlement ever give the player this character as a target, its text is
        // filled in now, from the state after the effects.
        if (!text) text.emplace(world, *event, character_id, engine.width());
        if (!text->text.empty()) engine.output->event_text(*text);
        if (settled && settled->panel) engine.output->settlement(settled->self ? &after.name : nullptr, *settled->panel);
      }
    }
    character_record(world, character_id).state = STATUS_ARDER;
  }

  Character& judged = character_record(world, character_id);
  if (ended == 1) {
    judged.behavior.start_time = end;
    return 0;
  }
  if (ended == 2) {
    judged.behavior.start_time = now_time;
    return 0;
  }
  return 1;
}

void judge_character_dead(Cache& world, int character_id) {
  Character& character = character_record(world, character_id);
  if (character.dead) {
    over_behavior_character(world).insert(character_id);
    return;
  }
  const double hunger = character.status[kHungerStatus];
  const double thirst = character.status[kThirstStatus];
  int cause = -1;
  if (hunger >= 100) {
    cause = DEATH_HUNGER;
  } else if (thirst >= 100) {
    cause = DEATH_THIRST;
  } else if (character.hit_point <= 0) {
    cause = DEATH_HEALTH;
  } else if (character.extreme_exhaustion_time != 0) {
    const double minutes = static_cast<double>(game_time(world) - character.extreme_exhaustion_time) / 60.0;
    const double chance = std::max(minutes * kSuddenDeathPerMinute, kSuddenDeathPerMinute);
    const long long draw = std::uniform_int_distribution<long long>(0, 100)(random_engine(world));
    if (static_cast<double>(draw) < chance) cause = DEATH_EXHAUSTION;
  }
  if (cause < 0) return;
  character.dead = 1;
  character.cause_of_death = cause;
  character.state = STATUS_DEAD;
  over_behavior_character(world).insert(character_id);
}

}  // namespace velmora
