#pragma once
// The goal planner: an idle character copies the goal of the character most like it, or,
// when of a conforming nature, the goal of a popular one, or else draws freely among the
// goals whose premises hold, weighted by their needs level and premise results. The chosen
// goal's state machine then starts a behaviour.
#include <optional>
#include <string>
#include <vector>

#include "behavior/behavior_engine.h"
#include "core/town_records.h"
#include "core/world_tables.h"

namespace velmora {

struct TargetSearch {
  std::optional<ExecuteTarget> target;
  double weight = 0;  // the weight key it was drawn under, 0 when none
  int found = 0;
  int goal = -1;  // the chosen goal's index in engine.content.goals
};

// Searches the goals numbered in `goals` (indexes of engine.content.goals) for the character.
// The run's rejected set and weight cache live in the engine (begin_run starts them);
// `sub_weight` is added to every candidate and `original_target_id` becomes its affiliation.
TargetSearch search_target(Cache& world, BehaviorEngine& engine, int character_id, const std::vector<int>& goals,
                           double sub_weight = 0, const std::string& original_target_id = {});

// Plans for an idle non-player character: chooses a goal, stores it as the character's
// choice of the slice, runs the goal's state machine and shows the start event when the
// player watches this character.
void character_target_judge(Cache& world, BehaviorEngine& engine, int character_id, long long now_time);

// Runs the machine registered under the id with the buffers given; an unregistered id does
// nothing.
void handle_state_machine(Cache& world, const Registry& registry, const std::string& state_machine_id,
                          int character_id, MachineScratch& scratch);

}  // namespace velmora
