/*
 * Turns the goal and event tables into slot-based content once, then serves the scratch state that
 * planning and event handling share: cached premise results, weighted draws, phase timing and text
 * output. An engine builds its content on construction and checks it for staleness in refresh,
 * which also resizes the per-slot and per-goal buffers to match. Cached results are tied to
 * counters: begin_step makes earlier premise results invalid, begin_run earlier goal weights. A
 * draw goes through clear_draw, then file_candidate for each candidate, then draw. Settlement runs
 * through a replaceable hook, which applies the effects first and then decides whether a report is
 * needed.
 */
#include "behavior/behavior_engine.h"

#include <chrono>
#include <random>

#include "behavior/events.h"
#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/world_tables.h"
#include "data/name_readings.h"
#include "settle/settle_behavior.h"
#include "ui/text_draw.h"

namespace velmora {

namespace {

// Goals and events share one slot per distinct premise id, so a premise asked by several of them
// in one step is evaluated once. The slot is the index at which the reference is appended;
// premises and premise_ids must grow together to stay parallel.
int premise_slot(const Registry& registry, PreparedContent& content, OrderedMap<std::string, int>& slots,
                 const std::string& id) {
  if (auto found = slots.find(id); found != slots.end()) return found->second;
  const int slot = static_cast<int>(content.premises.size());
  content.premises.push_back(resolve_premises(registry, {id}).front());
  content.premise_ids.push_back(id);
  slots.emplace(id, slot);
  return slot;
}

}  // namespace

// The result points into the rows of data and the entries of registry, so both must outlive it and
// keep their elements in place. The sizes recorded here are what refresh later compares.
PreparedContent prepare_content(const Registry& registry, const GameData& data) {
  PreparedContent content;
  content.data = &data;
  content.goal_rows = data.config_target.size();
  content.event_rows = data.config_event.size();
  content.premise_count = registry.handle_premise_data.size();
  content.machine_count = registry.handle_state_machine_data.size();
  content.effect_count = registry.settle_behavior_effect_data.size();
  OrderedMap<std::string, int> slots;
  for (const auto& [uid, row] : data.config_target) {
    PreparedGoal goal;
    goal.row = &row;
    for (const std::string& id : row.premise) goal.premise_slots.push_back(premise_slot(registry, content, slots, id));
    if (auto machine = registry.handle_state_machine_data.find(row.state_machine_id);
        machine != registry.handle_state_machine_data.end())
      goal.machine = &machine->second;
    // A lower needs_hierarchy gives a heavier goal: 1 yields 400, 4 yields 100, and 5 or more
    // yields 0 or less.
    goal.base_weight = 500.0 - 100.0 * row.needs_hierarchy;
    content.goal_index.emplace(uid, static_cast<int>(content.goals.size()));
    content.goals.push_back(std::move(goal));
  }
  for (const auto& [uid, row] : data.config_event) {
    PreparedEvent event;
    event.row = &row;
    for (const std::string& id : row.premise) event.premise_slots.push_back(premise_slot(registry, content, slots, id));
    event.settle_effects = resolve_settle_effects(registry, row.settle);
    const int index = static_cast<int>(content.events.size());
    (row.start ? content.start_events : content.end_events)[row.status_id].push_back(index);
    content.events.push_back(std::move(event));
  }
  return content;
}

// Reads the clock once per boundary, and that reading both closes the ended phase and opens the
// next, so no time falls between them.
PhaseClock::Phase PhaseClock::switch_to(Phase next) {
  using Clock = std::chrono::steady_clock;
  const std::int64_t now = Clock::now().time_since_epoch().count();
  const Phase ended = running_;
  if (ended != kOutside) {
    const double seconds = std::chrono::duration<double>(Clock::duration(now - since_)).count();
    slices += seconds;
    switch (ended) {
      case kSimilarity: similarity += seconds; break;
      case kPlanning: planning += seconds; break;
      case kMachines: machines += seconds; break;
      case kEvents: events += seconds; break;
      case kSettlement: settlement += seconds; break;
      // Upkeep has no total of its own: its seconds are already in slices, so it appears as slices
      // minus named().
      case kUpkeep:
      case kOutside: break;
    }
  }
  running_ = next;
  since_ = now;
  return ended;
}

void BehaviorOutput::event_text(DrawEventTextPanel& panel) {
  panel.draw();
}

void BehaviorOutput::settlement(const std::string* name, Drawable& panel) {
  if (name) {
    era_print("\n");
    era_print(shown_name(*name) + ": ");
  }
  panel.draw();
  era_print("\n");
}

void BehaviorOutput::date_line(const std::string& text, int width) {
  CenterDraw(text, width).draw();
  era_print("\n");
}

void BehaviorOutput::focus_command_line() { focus_cmd(); }

bool player_watches(const Cache& world, int character_id) {
  if (character_id == kPlayerCharacterId) return true;
  // Asked at every behaviour that starts or ends: the records are found by their place.
  const Character* player = character_by_id(world, kPlayerCharacterId);
  if (player == nullptr || player->target_character_id != character_id) return false;
  // The target stays named while the player walks off (until the player stops somewhere), but
  // someone left behind in another scene is no longer anybody the player watches.
  const Character* watched = character_by_id(world, character_id);
  return watched != nullptr && watched->position == player->position;
}

SettleHook settle_through_catalogue() {
  return [kept = std::make_shared<CharacterStatusChange>()](
             Cache& world, const Registry&, int character_id, long long end_time,
             const PreparedEvent& event) -> std::optional<SettleOutcome> {
    // The record lives behind a shared pointer, so copies of this hook write to the same one.
    CharacterStatusChange& change = *kept;
    // The effects must run before the watch test, because they act on the world even when no
    // report follows.
    if (!settle_behavior_effects(world, character_id, end_time, event.settle_effects, change)) return std::nullopt;
    // The loop shows a report only to a player watching the character once it is settled;
    // the rest of the town settles without writing one.
    if (!player_watches(world, character_id)) return std::nullopt;
    auto result = settle_behavior_report(world, character_id, change);
    if (!result) return std::nullopt;
    return SettleOutcome{result->panel, result->self};
  };
}

BehaviorEngine::BehaviorEngine(const Registry& registry, const GameData& data)
    : registry(registry), data(data), settle(settle_through_catalogue()), output(std::make_shared<BehaviorOutput>()) {
  refresh();
}

void BehaviorEngine::refresh() {
  // Changes are noticed by address and row counts alone; an edit that keeps both the same needs
  // resolve_again.
  const bool stale = content.data != &data || content.goal_rows != data.config_target.size() ||
                     content.event_rows != data.config_event.size() ||
                     content.premise_count != registry.handle_premise_data.size() ||
                     content.machine_count != registry.handle_state_machine_data.size() ||
                     content.effect_count != registry.settle_behavior_effect_data.size();
  if (!stale) return;
  content = prepare_content(registry, data);
  premise_value.assign(content.premises.size(), 0);
  // Both counters skip 0, so a stamp of 0 marks an entry as not yet computed.
  premise_stamp.assign(content.premises.size(), 0);
  goal_weight.assign(content.goals.size(), 0);
  goal_stamp.assign(content.goals.size(), 0);
  goal_rejected.assign(content.goals.size(), 0);
  every_goal.resize(content.goals.size());
  for (std::size_t i = 0; i < every_goal.size(); ++i) every_goal[i] = static_cast<int>(i);
}

void BehaviorEngine::resolve_again() {
  // The address of data is never null, so this guarantees that refresh finds the content stale.
  content.data = nullptr;
  refresh();
}

void BehaviorEngine::begin_step() {
  // Without the clearing, a stamp left from before the wrap could equal a new step number and pass
  // off an old result as current.
  if (++step_stamp == 0) {  // wrapped: forget every stamp
    std::fill(premise_stamp.begin(), premise_stamp.end(), 0);
    step_stamp = 1;
  }
}

void BehaviorEngine::begin_run() {
  if (++run_stamp == 0) {
    std::fill(goal_stamp.begin(), goal_stamp.end(), 0);
    run_stamp = 1;
  }
}

double BehaviorEngine::evaluate_premise(Cache& world, int slot, int character_id, bool raise_negative) {
  double value = content.premises[slot](world, character_id);
  // The clamped value is what gets cached, so whoever asks first in a step decides whether later
  // callers see a negative result or 0.
  if (raise_negative && value < 0) value = 0;
  premise_value[slot] = value;
  premise_stamp[slot] = step_stamp;
  return value;
}

void BehaviorEngine::file_candidate(double weight, int candidate) {
  // Weights are matched by exact equality, in a linear walk over the keys in use.
  for (std::size_t i = 0; i < draw_key_count; ++i)
    if (draw_keys[i].first == weight) {
      draw_keys[i].second.push_back(candidate);
      return;
    }
  // Entries past draw_key_count are leftovers from earlier draws; they are reused so that their
  // candidate lists keep their storage.
  if (draw_key_count == draw_keys.size()) draw_keys.emplace_back();
  auto& key = draw_keys[draw_key_count++];
  key.first = weight;
  key.second.clear();
  key.second.push_back(candidate);
}

std::optional<std::pair<double, int>> BehaviorEngine::draw(RandomEngine& random) {
  double total = 0;
  for (std::size_t i = 0; i < draw_key_count; ++i)
    if (draw_keys[i].first > 0) total += draw_keys[i].first;
  if (!(total > 0)) return std::nullopt;
  // With weights 300 (two candidates) and 100 (one), total is 400. A point of 320 passes the first
  // key, leaves 20, and lands in the second. Each candidate of 300 has a chance of 37.5%, the one
  // of 100 has 25%.
  double point = std::uniform_real_distribution<double>(0, total)(random);
  std::size_t chosen = draw_key_count;
  for (std::size_t i = 0; i < draw_key_count; ++i) {
    if (draw_keys[i].first <= 0) continue;
    chosen = i;  // rounding may leave `point` just past the last positive weight
    if (point < draw_keys[i].first) break;
    point -= draw_keys[i].first;
  }
  const auto& [weight, candidates] = draw_keys[chosen];
  // A filed key holds at least one candidate, so the upper bound cannot underflow.
  const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random);
  return std::pair{weight, candidates[pick]};
}

int BehaviorEngine::width() const { return text_width > 0 ? text_width : config_normal().text_width; }

}  // namespace velmora
