#pragma once
// How a row record declares its members, once: field name -> member, and what a missing
// field means. Each row record carries its declarations beside its members:
//
//   struct Season {
//     int cid = 0;
//     std::string name;
//     static constexpr std::string_view table_name = "Season";  // its name in the data file
//     static constexpr Field<Season> fields[]{key("cid", &Season::cid), field("name", &Season::name)};
//   };
//
// The one generic reader (table_reader.h) turns any table's rows into records from these
// declarations; no table has parsing code of its own. Registering the table is one line of
// game_tables.h.
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

// Premise or effect ids in data-file order. The file may give them as an array of ids or
// as an object whose keys are the ids (the values are ignored).
using IdList = std::vector<std::string>;

enum class Need {
  // The row's key (`cid`, or `uid` for goals and events). Missing or wrongly typed, it stops
  // loading: the row could not be stored anywhere.
  key,
  // Missing, the member keeps its default and the data checker reports it. Letting the row
  // load and fail "later, where it is read" would mean reading a member that is not there,
  // which C++ cannot do safely; a default plus a report keeps the game running and tells the
  // data author.
  expected,
  // Missing is normal; the member keeps its default or is filled in after loading (the text
  // styles take what a row lacks from the standard style row).
  optional,
};

template <class Row>
using FieldMember =
    std::variant<int Row::*, double Row::*, bool Row::*, std::string Row::*, IdList Row::*>;

template <class Row>
struct Field {
  std::string_view name;
  FieldMember<Row> member;
  Need need = Need::expected;
  // Also accept the other of text and whole number: "12" into a number member, 12 into a
  // text member (as "12").
  bool text_or_whole = false;
};

template <class Row, class T>
constexpr Field<Row> key(std::string_view name, T Row::* member) {
  return {name, member, Need::key, false};
}
template <class Row, class T>
constexpr Field<Row> field(std::string_view name, T Row::* member) {
  return {name, member, Need::expected, false};
}
template <class Row, class T>
constexpr Field<Row> optional_field(std::string_view name, T Row::* member) {
  return {name, member, Need::optional, false};
}
template <class Row, class T>
constexpr Field<Row> text_or_whole(std::string_view name, T Row::* member) {
  return {name, member, Need::expected, true};
}

// A row's declarations, in data-file order. Each row record holds them as a constant array,
// built by the compiler: a header of vectors would construct every table's declarations
// again at start-up in every file that includes it.
template <class Row>
using RowFields = std::span<const Field<Row>>;

// A record that declares itself a row of a data-file table.
template <class Row>
concept TableRow = requires {
  { Row::table_name } -> std::convertible_to<std::string_view>;
  { RowFields<Row>(Row::fields) };
};

// Goals and events are keyed by `uid`, every other table by `cid`.
template <class Row>
const auto& row_key(const Row& row) {
  if constexpr (requires { row.uid; }) {
    return row.uid;
  } else {
    return row.cid;
  }
}

// The type of a table's key: int, or text for goals, events and system languages.
template <class Row>
using RowKey = std::remove_cvref_t<decltype(row_key(std::declval<const Row&>()))>;

}  // namespace velmora
