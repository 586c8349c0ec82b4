#include "behavior/planner.h"

#include <random>
#include <utility>

#include "behavior/count_tree.h"
#include "behavior/events.h"
#include "character/similar_character.h"
#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"

namespace velmora {

namespace {

// Nature 1 is gregariousness: above 50 a character may follow the crowd.
constexpr int kGregariousNature = 1;

double uniform(Cache& world, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_engine(world));
}

// The copy counts of the slice mirrored in the engine's tree, by their place in the map. The
// planner is the only one to change the counts within a slice; a map cleared or filled behind
// its back shows as a size the tree does not have, and the tree is then built again.
void rebuild_copy_counts(CountTree& tree, const OrderedMap<int, double>& counts) {
  tree.clear();
  for (const auto& [id, count] : counts) tree.push_back(count);
}

void note_copy_count(CountTree& tree, const OrderedMap<int, double>& counts, OrderedMap<int, double>::const_iterator changed) {
  const auto place = static_cast<std::size_t>(changed - counts.begin());
  if (tree.size() == counts.size() && place < tree.size())
    tree.set(place, changed->second);
  else if (tree.size() + 1 == counts.size() && place == tree.size())
    tree.push_back(changed->second);
  else
    rebuild_copy_counts(tree, counts);
}

// The goal one character copies from another: its affiliation, as an index of the goals. The
// planner noted the goal when it stored the choice; a choice stored some other way (not by
// this slice's planning) is found by its text.
std::vector<int>& single_goal(BehaviorEngine& engine, int other, const std::string& uid, std::vector<int>& buffer) {
  buffer.clear();
  if (other >= 0 && static_cast<std::size_t>(other) < engine.chosen_goal.size() &&
      engine.chosen_goal[other].slice == engine.slice_stamp) {
    buffer.push_back(engine.chosen_goal[other].goal);
  } else if (auto found = engine.content.goal_index.find(uid); found != engine.content.goal_index.end()) {
    buffer.push_back(found->second);
  }
  return buffer;
}

// Notes the goal of a choice the planner stores, for single_goal.
void note_chosen_goal(BehaviorEngine& engine, int character_id, int goal) {
  if (character_id < 0) return;
  if (static_cast<std::size_t>(character_id) >= engine.chosen_goal.size())
    engine.chosen_goal.resize(static_cast<std::size_t>(character_id) + 1);
  engine.chosen_goal[character_id] = {engine.slice_stamp, goal};
}

// Another character's choice is offered to the asker; on success the copied choice's count
// grows by one.
TargetSearch copy_goal_of(Cache& world, BehaviorEngine& engine, int character_id, int other,
                          std::vector<int>& buffer) {
  auto chosen = character_target_data(world).find(other);
  if (chosen == character_target_data(world).end()) return {};
  TargetSearch search =
      search_target(world, engine, character_id, single_goal(engine, other, chosen->second.affiliation, buffer));
  if (!search.found) return {};
  character_target_data(world)[other].score += 1;
  auto& counts = character_target_score_data(world);
  auto count = counts.try_emplace(other, 0.0).first;
  count.value() += 1;
  note_copy_count(engine.popularity, counts, count);
  return search;
}

// A character drawn in proportion to how often its choice was copied this slice (the first
// whose running sum of counts passes a point drawn below their total); all counts 0 make every
// character equally likely.
int popular_character(Cache& world, CountTree& popularity) {
  const auto& counts = character_target_score_data(world);
  if (popularity.size() != counts.size()) rebuild_copy_counts(popularity, counts);
  const double total = popularity.total();
  if (total <= 0) {
    const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, counts.size() - 1)(random_engine(world));
    return (counts.begin() + static_cast<std::ptrdiff_t>(pick))->first;
  }
  const double point = uniform(world, 0, total);
  std::size_t place = popularity.first_above(point);
  // A point drawn at the total itself goes to the last character with a count.
  if (place >= popularity.size()) place = popularity.last_positive();
  return (counts.begin() + static_cast<std::ptrdiff_t>(place))->first;
}

}  // namespace

TargetSearch search_target(Cache& world, BehaviorEngine& engine, int character_id, const std::vector<int>& goals,
                           double sub_weight, const std::string& original_target_id) {
  engine.clear_draw();
  for (int g : goals) {
    if (engine.goal_stamp[g] == engine.run_stamp) {
      if (engine.goal_rejected[g]) continue;
      engine.file_candidate(engine.goal_weight[g] + sub_weight, g);
      continue;
    }
    const PreparedGoal& goal = engine.content.goals[g];
    engine.goal_stamp[g] = engine.run_stamp;
    if (goal.premise_slots.empty()) {
      // A goal without conditions weighs 1 whatever its needs level: it is the fallback.
      engine.goal_rejected[g] = 0;
      engine.goal_weight[g] = 1;
      engine.file_candidate(1, g);
      continue;
    }
    double weight = sub_weight + goal.base_weight;
    const auto unmet = [](double result) { return result <= 0; };
    bool rejected = engine.answered_unmet(goal.premise_slots, unmet);
    for (auto slot = goal.premise_slots.begin(); !rejected && slot != goal.premise_slots.end(); ++slot) {
      const double result = engine.premise(world, *slot, character_id, true);
      rejected = unmet(result);
      weight += result;
    }
    engine.goal_rejected[g] = rejected ? 1 : 0;
    engine.goal_weight[g] = rejected ? 0 : weight;
    if (!rejected) engine.file_candidate(weight, g);
  }
  auto chosen = engine.draw(random_engine(world));
  if (!chosen) return {};
  TargetSearch result;
  result.target = ExecuteTarget{engine.content.goals[chosen->second].row->uid, original_target_id, chosen->first, 0};
  result.weight = chosen->first;
  result.found = 1;
  result.goal = chosen->second;
  return result;
}

void handle_state_machine(Cache& world, const Registry& registry, const std::string& state_machine_id,
                          int character_id, MachineScratch& scratch) {
  auto machine = registry.handle_state_machine_data.find(state_machine_id);
  if (machine != registry.handle_state_machine_data.end() && machine->second)
    machine->second(world, character_id, scratch);
}

void character_target_judge(Cache& world, BehaviorEngine& engine, int character_id, long long /*now_time*/) {
  const PhaseClock::Phase outer = engine.phases.enter(PhaseClock::kPlanning);
  engine.begin_run();
  TargetSearch chosen;

  // Copy the nearest. The index answers a character's own row with itself, so this mostly
  // offers again what the character chose earlier in the slice.
  if (auto nearest = query_similar_character(world, character_id)) {
    auto theirs = character_target_data(world).find(nearest->character_id);
    if (theirs != character_target_data(world).end()) {
      const double score = theirs->second.score;
      if (uniform(world, 0, 1) <= 1 - nearest->distance + 0.0003 * score)
        chosen = copy_goal_of(world, engine, character_id, nearest->character_id, engine.copied_goal);
    }
  }

  // Conform: the more gregarious, the likelier to do what is popular.
  if (!chosen.found && !character_target_data(world).empty() && !character_target_score_data(world).empty()) {
    const Character& character = character_record(world, character_id);
    auto nature = character.nature.find(kGregariousNature);
    const double gregarious = nature == character.nature.end() ? 0 : nature->second;
    if (gregarious > 50 && uniform(world, 0, 100) < (gregarious - 50) * 2)
      chosen = copy_goal_of(world, engine, character_id, popular_character(world, engine.popularity), engine.copied_goal);
  }

  // Free choice among every goal not yet decided in this run.
  if (!chosen.found) chosen = search_target(world, engine, character_id, engine.every_goal);

  if (!chosen.found) {
    engine.phases.enter(outer);
    return;
  }

  ExecuteTarget& target = *chosen.target;
  if (target.affiliation.empty()) target.affiliation = target.uid;
  const PreparedGoal& goal = engine.content.goals[chosen.goal];
  character_record(world, character_id).ai_target = target.affiliation;
  character_target_data(world).insert_or_assign(character_id, std::move(target));
  note_chosen_goal(engine, character_id, chosen.goal);
  auto count = character_target_score_data(world).insert_or_assign(character_id, 0).first;
  note_copy_count(engine.popularity, character_target_score_data(world), count);
  if (goal.machine && *goal.machine) {
    engine.phases.enter(PhaseClock::kMachines);
    (*goal.machine)(world, character_id, engine.machine_scratch);
  }

  engine.phases.enter(PhaseClock::kEvents);
  const Event* event = choose_event(world, engine, character_id, 1);
  if (event && player_watches(world, character_id)) {
    DrawEventTextPanel panel(world, *event, character_id, engine.width());
    if (!panel.text.empty()) engine.output->event_text(panel);
  }
  engine.phases.enter(outer);
}

}  // namespace velmora
