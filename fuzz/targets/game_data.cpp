// data/data.json: the JSON reader and the typed rows of every table, as the game loads them
// (stopping at the first fault) and as the data checker reads them (collecting every fault).
#include "core/json_file.h"
#include "data/game_data_loader.h"
#include "targets.h"

namespace velmora::fuzz {

void game_data(const std::uint8_t* data, std::size_t size) {
  const std::string file = "data/data.json";
  const Json root =
      parse_json_text(std::string_view(reinterpret_cast<const char*>(data), size), file);
  GameDataSource source;
  source.file = file;
  source.translate = [](std::string_view, std::string_view text) { return std::string(text); };
  try {
    load_game_data(root, source);
  } catch (const std::runtime_error& error) {
    require_named(error, file);
  }
  DataProblems problems;
  source.collect = true;
  source.problems = &problems;
  try {
    load_game_data(root, source);
  } catch (const std::exception& error) {
    throw Finding{std::string("the collecting reader threw: ") + error.what()};
  }
  for (const DataProblem& problem : problems)
    require(problem.line().rfind(file + ": ", 0) == 0, "problem line without the file: " + problem.line());
}

}  // namespace velmora::fuzz
