#pragma once
// Building the game tables from a parsed data file: the JSON-facing side of game_data.h.
// Only the loader, the data checker and a few tests read JSON; the many readers of the tables
// include game_data.h alone and never parse the JSON library.
#include <string>

#include "data/data_problem.h"
#include "data/game_data.h"
#include "data/table_reader.h"

namespace velmora {

struct GameDataSource {
  std::string file = "data/data.json";  // how messages name the file
  Translate translate;                  // applied to "gettext"-marked fields; empty: none
  DataProblems* problems = nullptr;     // receives the faults a data author should hear of
  bool collect = false;                 // see TableSource::collect
};

// Builds every table and index from a parsed data file. Throws std::runtime_error naming
// file, table and row for a missing table, a row without its key or a wrongly typed field
// (unless `collect`).
GameData load_game_data(const Json& root, const GameDataSource& source);

}  // namespace velmora
