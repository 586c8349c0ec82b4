/*
 * Adds the two map checks to the data check registry. Each callback runs its check on the data
 * folder's "map" sub-folder and passes the lines to add_lines, which turns them into problem
 * records.
 */
#include "world/map_data_checks.h"

#include "core/world_tables.h"
#include "data/data_check.h"
#include "world/map_check.h"

namespace velmora {

namespace {

// Map problems arrive as "<file>: <problem>" lines; the file becomes the problem's file.
void add_lines(const std::vector<std::string>& lines, DataProblems& problems) {
  for (const auto& line : lines) {
    DataProblem problem;
    // Splits at the first ": " only, so "1/Map.json: bad value: x" gives the file "1/Map.json" and
    // the text "bad value: x". A line without the separator is kept whole under "data/map".
    const auto separator = line.find(": ");
    if (separator == std::string::npos) {
      problem.file = "data/map";
      problem.what = line;
    } else {
      problem.file = line.substr(0, separator);
      problem.what = line.substr(separator + 2);
    }
    problems.push_back(std::move(problem));
  }
}

}  // namespace

void register_map_checks(DataCheckRegistry& registry) {
  registry.add("map structure", [](const DataCheckInput& input, DataProblems& problems) {
    add_lines(check_map_data(input.data_folder / "map"), problems);
  });
  registry.add("map places", [](const DataCheckInput& input, DataProblems& problems) {
    add_lines(check_required_places(input.data_folder / "map"), problems);
  });
}

}  // namespace velmora
