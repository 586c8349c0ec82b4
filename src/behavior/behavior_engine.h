#pragma once
// What the behaviour loop, the goal planner and the events share while the world runs: the
// registries and game tables they read, the goals and events with their premises resolved
// once to direct references, the seam to the settlement of end events, where texts go, and
// scratch buffers reused from step to step so that no step allocates whole tables.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behavior/count_tree.h"
#include "core/ordered.h"
#include "core/rng.h"
#include "core/world_fwd.h"
#include "core/registry.h"
#include "data/game_data.h"
#include "state_machine/state_machines.h"
#include "ui/drawable.h"

namespace velmora {

class DrawEventTextPanel;

// A goal of the Target table, ready for the planner's inner loop.
struct PreparedGoal {
  const Target* row = nullptr;
  std::vector<int> premise_slots;                  // into PreparedContent::premises
  const StateMachineFunction* machine = nullptr;   // null: nobody registered the id
  double base_weight = 0;                          // 500 - 100 x needs_hierarchy
};

// An event of the Event table, with the effects of its settlement.
struct PreparedEvent {
  const Event* row = nullptr;
  std::vector<int> premise_slots;
  std::vector<const SettleEffectFunction*> settle_effects;  // resolve_settle_effects
};

// Goals and events with every id resolved: premises to numbered slots holding a direct
// reference each, state machines to the registered function. Built once after registration
// and loading; `prepare_content` builds it again when the tables or registries change.
struct PreparedContent {
  const GameData* data = nullptr;
  std::size_t goal_rows = 0, event_rows = 0, premise_count = 0, machine_count = 0, effect_count = 0;
  std::vector<PremiseRef> premises;     // by slot
  std::vector<std::string> premise_ids; // by slot
  std::vector<PreparedGoal> goals;      // Target table order
  OrderedMap<std::string, int> goal_index;  // uid -> goal
  std::vector<PreparedEvent> events;    // Event table order
  // behaviour id -> start flag (0 end, 1 start) -> events, in index order
  OrderedMap<int, std::vector<int>> start_events, end_events;
};
PreparedContent prepare_content(const Registry& registry, const GameData& data);

// What a settlement hands back: a panel of changes to show, and whether to head it with the
// character's name.
struct SettleOutcome {
  std::shared_ptr<Drawable> panel;
  bool self = false;
};
// Runs the effects of an end event for a character at the behaviour's end time. The engine
// settles through the settlement catalogue; a test may put its own recorder in its place. A
// hook may keep buffers of its own: each engine holds its own hook.
using SettleHook = std::function<std::optional<SettleOutcome>(
    Cache& world, const Registry& registry, int character_id, long long end_time, const PreparedEvent& event)>;
// The settlement catalogue; the report panel is made only when the player watches the
// character after its settlement, since nobody else's report is shown. The hook keeps one
// change record that every settlement through it fills afresh.
SettleHook settle_through_catalogue();

// Whether the player follows a character's texts: the player itself, or the player's target
// while it is in the player's scene.
bool player_watches(const Cache& world, int character_id);

// Where the loop's texts go. The default draws them in the game window; a headless run
// keeps quiet; tests record.
class BehaviorOutput {
 public:
  virtual ~BehaviorOutput() = default;
  virtual void event_text(DrawEventTextPanel& panel);
  // A settlement's panel, headed by `name` when the settlement asked for it.
  virtual void settlement(const std::string* name, Drawable& panel);
  virtual void date_line(const std::string& text, int width);
  virtual void focus_command_line();
};

class QuietOutput : public BehaviorOutput {
 public:
  void event_text(DrawEventTextPanel&) override {}
  void settlement(const std::string*, Drawable&) override {}
  void date_line(const std::string&, int) override {}
  void focus_command_line() override {}
};

// Per-phase wall time, when someone measures it (the day benchmark, --simulate). `machines` is
// the state machines starting the chosen behaviours (walks, partners, portions), which the
// planning figure leaves out; `slices` is whole slices, so that what no phase names (the
// upkeep of running behaviours, deaths, the tallies) shows as their difference.
//
// It is a stopwatch: each boundary between two phases reads the clock once and charges the
// time since the boundary before to the phase that ran, so the phases add up to the slices by
// construction. A character's step crosses several boundaries, and the clock read is not free
// (on a virtual machine's clock it cost about a tenth of a timed day when every phase read it
// at its start and at its end).
struct PhaseClock {
  enum Phase : std::uint8_t { kOutside, kUpkeep, kSimilarity, kPlanning, kMachines, kEvents, kSettlement };
  double similarity = 0, planning = 0, machines = 0, events = 0, settlement = 0;
  double slices = 0;
  bool enabled = false;
  double named() const { return similarity + planning + machines + events + settlement; }

  // Makes `next` the running phase and returns the one it ends, for the caller to enter again
  // when its part is over. Outside a slice time is charged to nothing.
  Phase enter(Phase next) { return enabled ? switch_to(next) : running_; }

 private:
  Phase switch_to(Phase next);
  Phase running_ = kOutside;
  std::int64_t since_ = 0;  // the steady clock at the latest boundary, in its own ticks
};

struct BehaviorEngine {
  BehaviorEngine(const Registry& registry, const GameData& data);

  const Registry& registry;
  const GameData& data;
  PreparedContent content;
  SettleHook settle;
  std::shared_ptr<BehaviorOutput> output;
  int text_width = 0;  // 0: the configured width
  PhaseClock phases;
  // Observers for the simulation's tallies: after each slice, and as a behaviour ends (before
  // its end event and settlement).
  std::function<void(Cache&)> after_slice;
  // Called at the start of each slice, after the similar-character index is rebuilt (the day
  // benchmark adds the documented literal rebuild here, to set the two side by side).
  std::function<void(Cache&)> slice_started;
  std::function<void(Cache&, int character_id)> behavior_ended;

  // Premise results of the current character step, by slot: a slot is valid while its stamp
  // equals `step_stamp`, so starting a step is one increment, not a clear.
  std::vector<double> premise_value;
  std::vector<std::uint32_t> premise_stamp;
  std::uint32_t step_stamp = 1;
  // Per planning run: goal weights (valid where the stamp matches) and rejections.
  std::vector<double> goal_weight;
  std::vector<std::uint32_t> goal_stamp;
  std::vector<std::uint8_t> goal_rejected;
  std::uint32_t run_stamp = 1;
  // Distinct weights of one draw and their candidates, in the order first filed.
  std::vector<std::pair<double, std::vector<int>>> draw_keys;
  std::size_t draw_key_count = 0;
  // The characters of a slice still busy, in stepping order, the one goal a character copies,
  // and every goal for a free choice (rebuilt with `content`); the state machines' buffers.
  std::vector<int> slice_order;
  std::vector<int> copied_goal;
  std::vector<int> every_goal;
  MachineScratch machine_scratch;
  // The slice's copy counts (Cache::character_target_score_data) in drawing order.
  CountTree popularity;
  // The goal of each character's choice this slice (Cache::character_target_data holds it by
  // its uid), by character id, valid where the stamp is the slice's: copying a choice then
  // needs no look-up of the goal by its text.
  struct ChosenGoal {
    std::uint32_t slice = 0;
    int goal = -1;
  };
  std::vector<ChosenGoal> chosen_goal;
  std::uint32_t slice_stamp = 1;

  // A draw over distinct weights: candidates are filed under their weight; a weight is drawn
  // in proportion to its own value (weights of 0 or less never), then one of its candidates
  // uniformly. Two candidates of equal weight thus share the chance one of them alone would
  // have. Returns (weight, candidate), or nothing when no weight is positive.
  void clear_draw() { draw_key_count = 0; }
  void file_candidate(double weight, int candidate);
  std::optional<std::pair<double, int>> draw(RandomEngine& random);

  // Rebuilds `content` when the tables or registries changed since it was built.
  void refresh();
  // Rebuilds `content` whatever changed: tables installed afresh in place keep their address
  // and sizes, but the resolved rows would point into freed storage.
  void resolve_again();
  void begin_step();
  void begin_run();
  // The result of the premise in `slot` for the character, cached for the step. The planner
  // stores a negative result as 0 (`raise_negative`); events store it as it came. Most asks
  // are answered from the cache, so that path is inline.
  double premise(Cache& world, int slot, int character_id, bool raise_negative) {
    if (premise_stamp[slot] == step_stamp) return premise_value[slot];
    return evaluate_premise(world, slot, character_id, raise_negative);
  }
  // Whether one of `slots` already answered in this step with a result that `unmet` rejects.
  // A list of premises is met only when all of them are, and premises only read the world, so
  // such a list is ruled out without asking the others, which may be dear; the outcome is the
  // one asking them in order would give.
  template <class Unmet>
  bool answered_unmet(const std::vector<int>& slots, Unmet unmet) const {
    for (int slot : slots)
      if (premise_stamp[slot] == step_stamp && unmet(premise_value[slot])) return true;
    return false;
  }
  int width() const;

 private:
  double evaluate_premise(Cache& world, int slot, int character_id, bool raise_negative);
};

}  // namespace velmora
