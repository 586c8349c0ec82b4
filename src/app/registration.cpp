#include "app/registration.h"

#include "premise/register_premises.h"
#include "screens/system_screens.h"
#include "world/map_data_checks.h"

namespace velmora {

void register_all(Registry& registry) {
  register_system_screens(registry);
  register_premises(registry);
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

// The row of the file that a goal or event came from: the last row with its uid, since a
// later row replaces an earlier one.
std::optional<std::size_t> row_of_uid(const Json& root, const char* table, const std::string& uid) {
  std::optional<std::size_t> row;
  auto found = root.find(table);
  if (found == root.end() || !found->is_object()) return row;
  auto rows = found->find("data");
  if (rows == found->end() || !rows->is_array()) return row;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const Json& entry = (*rows)[i];
    if (!entry.is_object()) continue;
    auto key = entry.find("uid");
    if (key != entry.end() && key->is_string() && key->get<std::string>() == uid) row = i;
  }
  return row;
}

template <class Registered>
void report_unknown(const DataCheckInput& input, const char* table, const std::string& uid,
                    const IdList& ids, const Registered& registered, const char* kind,
                    DataProblems& out) {
  if (registered.empty()) return;  // that catalogue is not built yet
  for (const std::string& id : ids)
    if (!registered.contains(id))
      out.push_back({input.file, table, row_of_uid(input.root, table, uid), "uid " + uid,
                     std::string("unknown ") + kind + " \"" + id + "\""});
}

}  // namespace

void register_id_checks(DataCheckRegistry& checks, const Registry& registry) {
  checks.add("registered ids", [&registry](const DataCheckInput& input, DataProblems& out) {
    const auto& premises = registry.handle_premise_data;
    for (const auto& [uid, target] : input.data.config_target) {
      report_unknown(input, "Target", uid, target.premise, premises, "premise", out);
      report_unknown(input, "Target", uid, target.effect, premises, "premise", out);
      report_unknown(input, "Target", uid, {target.state_machine_id}, registry.handle_state_machine_data,
                     "state machine", out);
    }
    for (const auto& [uid, event] : input.data.config_event) {
      report_unknown(input, "Event", uid, event.premise, premises, "premise", out);
      report_unknown(input, "Event", uid, event.settle, registry.settle_behavior_effect_data,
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
