/*
 * Runs named checks over the game data and turns their findings into printed lines and an exit
 * code. run_data_check settles the folders, then make_check_input keeps the parsed JSON beside the
 * tables loaded from it, so a check can read either form. check_game_data passes that one input to
 * the registered functions in turn, and they append to a shared list. The registry must be filled
 * beforehand, since an empty one finds no problems.
 */
#include "data/data_check.h"

#include <algorithm>

#include "core/config.h"
#include "core/json_file.h"
#include "data/check_families.h"

namespace velmora {

void DataCheckRegistry::add(std::string name, DataCheckFunction run) {
  const auto same = std::find_if(checks_.begin(), checks_.end(),
                                 [&](const DataCheck& check) { return check.name == name; });
  // Replacing the function in place keeps the check's position, and with it the order of the
  // output.
  if (same != checks_.end()) {
    same->run = std::move(run);
    return;
  }
  checks_.push_back({std::move(name), std::move(run)});
}

void register_game_data_checks(DataCheckRegistry& registry) {
  registry.add("structure", check::structure);
  registry.add("text_styles", check::text_styles);
  registry.add("bars", check::bars);
  registry.add("references", check::references);
  registry.add("clothing_words", check::clothing_words);
  registry.add("system_languages", check::system_languages);
  registry.add("moon_coverage", check::moon_coverage);
  registry.add("school_capacity", check::school_capacity);
  registry.add("goals_and_events", check::goals_and_events);
}

void register_name_checks(DataCheckRegistry& registry) {
  registry.add("name_files", check::name_files);
}

DataCheckInput make_check_input(Json root, const std::filesystem::path& data_folder,
                                const std::filesystem::path& image_folder, int random_npc_max) {
  DataCheckInput input;
  input.data_folder = data_folder;
  input.image_folder = image_folder;
  input.file = (data_folder / "data.json").generic_string();
  // The root is moved in before loading, so the load must read input.root; the parameter no longer
  // holds the data.
  input.root = std::move(root);
  input.random_npc_max = random_npc_max;
  GameDataSource source;
  source.file = input.file;
  source.collect = true;
  input.data = load_game_data(input.root, source);
  return input;
}

DataProblems check_game_data(const DataCheckInput& input, const DataCheckRegistry& registry) {
  DataProblems problems;
  for (const DataCheck& check : registry.checks()) check.run(input, problems);
  return problems;
}

int run_data_check(const std::filesystem::path& data_folder, std::ostream& out,
                   const DataCheckRegistry& registry) {
  const std::filesystem::path file = data_folder / "data.json";
  if (!std::filesystem::exists(file)) {
    out << file.generic_string() << ": file is missing\n";
    return 1;
  }
  // A configured maximum of 0 or less falls back to 2800, so the name check still has a population
  // to test against.
  const int npc_max = config_normal().random_npc_max > 0 ? config_normal().random_npc_max : 2800;
  // Pictures live in `image` beside the data folder.
  std::filesystem::path folder = data_folder;
  // A trailing slash leaves the path without a filename: the parent of "data/" is "data", which
  // would put the pictures in data/image. Dropping the slash first gives "image" beside the
  // folder.
  if (!folder.has_filename()) folder = folder.parent_path();
  const std::filesystem::path image_folder = folder.parent_path() / "image";
  const DataCheckInput input = make_check_input(load_json(file), folder, image_folder, npc_max);
  const DataProblems problems = check_game_data(input, registry);
  for (const DataProblem& problem : problems) out << problem.line() << '\n';
  return problems.empty() ? 0 : 1;
}

}  // namespace velmora
