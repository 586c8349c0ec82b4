#pragma once
// The smallest game data that passes every check, for tests that break one thing at a time.
#include <string>

#include "data/game_data_loader.h"

namespace velmora::test {

// Every table, each with just enough rows.
Json valid_game_data();
// The "data" array of one table of `root`.
Json& rows_of(Json& root, const std::string& table);
// A root with every table present and empty.
Json empty_game_data();

}  // namespace velmora::test
