/*
 * Joins a fault's parts into one line; row and key appear only when a table is named.
 */
#include "data/data_problem.h"

namespace velmora {

std::string DataProblem::line() const {
  std::string text = file + ": ";
  if (!table.empty()) {
    text += table;
    if (row) text += " row " + std::to_string(*row);
    if (!key.empty()) text += " (" + key + ")";
    text += ": ";
  }
  return text + what;
}

}  // namespace velmora
