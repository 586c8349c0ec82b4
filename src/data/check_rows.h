#pragma once
// Helpers the checks share: the rows of a table with their file positions, and problem
// lines that name a row.
#include <string>
#include <string_view>
#include <vector>

#include "data/data_check.h"
#include "data/table_reader.h"
#include "data/table_rows.h"

namespace velmora::check {

// Every usable row of a table in file order, also rows whose key a later row takes over.
template <class Row>
std::vector<ReadRow<Row>> rows_of(const DataCheckInput& input) {
  if (!input.root.is_object()) return {};
  const TableSource source{&input.root, input.file, {}, nullptr, true};
  return read_table<Row>(source);
}

template <class Row>
std::string table_name() {
  return std::string(Row::table_name);
}

template <class Row>
DataProblem row_problem(const DataCheckInput& input, const ReadRow<Row>& read, std::string what) {
  constexpr bool by_uid = requires(const Row& row) { row.uid; };
  return {input.file, table_name<Row>(), read.index,
          detail::key_text(by_uid ? "uid" : "cid", row_key(read.row)), std::move(what)};
}

inline DataProblem table_problem(const DataCheckInput& input, std::string table, std::string what) {
  return {input.file, std::move(table), std::nullopt, "", std::move(what)};
}

// The declared name of a member, for messages.
template <class Row, class T>
std::string_view field_name(T Row::* member) {
  for (const Field<Row>& field : Row::fields) {
    if (const auto* held = std::get_if<T Row::*>(&field.member); held && *held == member) {
      return field.name;
    }
  }
  return "?";
}

}  // namespace velmora::check
