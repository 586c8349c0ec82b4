#pragma once
// Names of game-table rows as the screens show them.
#include <string>

namespace velmora {

// The name of the table's row `key`, or "" when the table has no such row.
template <class Table, class Key>
std::string name_in(const Table& table, const Key& key) {
  auto row = table.find(key);
  return row == table.end() ? std::string() : row->second.name;
}

}  // namespace velmora
