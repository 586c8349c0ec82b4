#pragma once
// The data checker: reads the game content the way the game does and reports every fault
// at once, one line each, instead of stopping at the first. Each subsystem contributes
// named checks through its own register call (the map's live in world/map_data_checks.h);
// app/ composes those calls into the checker of `--check-data`.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/data_problem.h"
#include "data/game_data_loader.h"

namespace velmora {

struct DataCheckInput {
  std::filesystem::path data_folder = "data";  // data.json, the name files, map/
  std::filesystem::path image_folder = "image";
  std::string file = "data/data.json";  // how messages name the data file
  Json root;                            // the parsed data file
  GameData data;                        // loaded leniently: faulty rows and fields skipped
  int random_npc_max = 2800;            // how many unique names generation needs
};

using DataCheckFunction = std::function<void(const DataCheckInput&, DataProblems&)>;

struct DataCheck {
  std::string name;
  DataCheckFunction run;
};

class DataCheckRegistry {
 public:
  // A later check under the same name replaces the earlier one.
  void add(std::string name, DataCheckFunction run);
  const std::vector<DataCheck>& checks() const { return checks_; }

 private:
  std::vector<DataCheck> checks_;
};

// The checks of the game tables: structure (every table, key, field and type), style and bar names, cross-references between
// tables, moon coverage, school capacity, goals and events.
void register_game_data_checks(DataCheckRegistry& registry);
// The checks of the two name files.
void register_name_checks(DataCheckRegistry& registry);

// Loads `root` leniently for the checks: faulty tables, rows and fields are skipped (the
// "structure" check reports them).
DataCheckInput make_check_input(Json root, const std::filesystem::path& data_folder,
                                const std::filesystem::path& image_folder, int random_npc_max);
// Everything the registered checks find, in registration order.
DataProblems check_game_data(const DataCheckInput& input, const DataCheckRegistry& registry);

// `velmora --check-data`: runs the registered checks over the data folder (pictures in the
// `image` folder beside it), prints one line per problem to `out` and returns 0 when clean,
// 1 otherwise.
int run_data_check(const std::filesystem::path& data_folder, std::ostream& out,
                   const DataCheckRegistry& registry);

}  // namespace velmora
