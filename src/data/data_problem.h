#pragma once
// One fault found in a data file, written as the single line a data author reads:
// "<file>: <table> row <n> (cid <id>): <what is wrong>". Rows count from 0, as in the
// file's "data" array.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DataProblem {
  std::string file;                // "data/data.json"
  std::string table;               // may be empty for a fault of the whole file
  std::optional<std::size_t> row;  // index in the table's "data" array
  std::string key;                 // "cid 3", "uid go_home"; empty when unknown
  std::string what;

  std::string line() const;
};

using DataProblems = std::vector<DataProblem>;

}  // namespace velmora
