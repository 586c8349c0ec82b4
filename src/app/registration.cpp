/*
 * Fills a registry with what the game can run and gathers the checks of its content. Screens and
 * instructions share one WorldAdvance made from the engine, so time passes through the same engine
 * whichever of them spends it. The id check compares the names used by data rows and instructions
 * with the catalogues of the registry it is given, so that registry should be filled by
 * register_all before the checks run.
 */
#include "app/registration.h"

#include "behavior/time_advance.h"
#include "core/world_tables.h"
#include "data/check_rows.h"
#include "instruct/instructs.h"
#include "premise/register_premises.h"
#include "screens/in_scene/in_scene_panel.h"
#include "screens/map_shop_screens.h"
#include "screens/system_screens.h"
#include "settle/register_settle_effects.h"
#include "state_machine/state_machines.h"
#include "world/map_data_checks.h"

namespace velmora {

void register_all(Registry& registry, BehaviorEngine& engine) {
  const WorldAdvance advance = advance_through(engine);
  register_system_screens(registry, advance);
  register_map_shop_screens(registry, advance);
  register_instructs(registry, in_scene_instruct_services(advance));
  register_premises(registry);
  register_settle_effects(registry);
  register_state_machines(registry);
  engine.refresh();
}

DataCheckRegistry all_data_checks(const Registry* registry) {
  DataCheckRegistry checks;
  register_game_data_checks(checks);
  register_name_checks(checks);
  register_map_checks(checks);
  if (registry) register_id_checks(checks, *registry);
  return checks;
}

namespace {

// A template because the catalogues differ in type; it needs only empty() and contains(). Each
// unknown id adds its own problem, so one row can yield several.
template <class Registered>
void report_unknown(const DataCheckInput& input, const char* table, std::optional<std::size_t> row,
                    const std::string& key, const IdList& ids, const Registered& registered,
                    const char* kind, DataProblems& out) {
  if (registered.empty()) return;  // that catalogue is not built yet
  for (const std::string& id : ids)
    if (!registered.contains(id))
      out.push_back({input.file, table, row, key, std::string("unknown ") + kind + " \"" + id + "\""});
}

}  // namespace

void register_id_checks(DataCheckRegistry& checks, const Registry& registry) {
  // The check keeps a reference to the registry and runs later, so the registry must outlive the
  // list of checks.
  checks.add("registered ids", [&registry](const DataCheckInput& input, DataProblems& out) {
    const auto& premises = registry.handle_premise_data;
    // Rows as the file holds them, so each line names the row a data author must mend.
    for (const auto& read : check::rows_of<Target>(input)) {
      const Target& target = read.row;
      const std::string key = "uid " + target.uid;
      report_unknown(input, "Target", read.index, key, target.premise, premises, "premise", out);
      // A goal's effects are looked up among the premises: an id registered only as a settlement
      // effect is reported here as an unknown premise.
      report_unknown(input, "Target", read.index, key, target.effect, premises, "premise", out);
      // The single id is wrapped in a list of one, so an empty id is looked up too and reported as
      // "" unless registered.
      report_unknown(input, "Target", read.index, key, {target.state_machine_id},
                     registry.handle_state_machine_data, "state machine", out);
    }
    for (const auto& read : check::rows_of<Event>(input)) {
      const Event& event = read.row;
      const std::string key = "uid " + event.uid;
      report_unknown(input, "Event", read.index, key, event.premise, premises, "premise", out);
      report_unknown(input, "Event", read.index, key, event.settle, registry.settle_behavior_effect_data,
                     "settlement effect", out);
    }
    // Instruction premises come from the code, not from a file: the line names the instruction.
    if (premises.empty()) return;
    for (const auto& [id, ids] : registry.instruct_premise_data)
      for (const std::string& premise : ids)
        if (!premises.contains(premise))
          out.push_back({"instruction " + std::to_string(id), "", std::nullopt, "",
                         "unknown premise \"" + premise + "\""});
  });
}

}  // namespace velmora
