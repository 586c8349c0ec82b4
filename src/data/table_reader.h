#pragma once
// The one generic reader: turns the rows of any table of the data file into records, from
// the member declarations each row record carries (table_rows.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/data_problem.h"
#include "data/row_schema.h"

namespace velmora {

using Json = nlohmann::ordered_json;
// Translates a text of a table: (table name, text) -> what the player reads.
using Translate = std::function<std::string(std::string_view, std::string_view)>;

// Where rows come from and where faults go.
struct TableSource {
  const Json* root = nullptr;  // the whole data file, an object of tables
  std::string file;            // how messages name the file, e.g. "data/data.json"
  Translate translate;         // applied to "gettext"-marked text fields; empty: none
  DataProblems* problems = nullptr;  // receives what a data author should hear about
  // false: a fault that makes a row unusable (missing table or key, wrong type) throws
  // std::runtime_error with the problem's line. true (the checker): it is recorded and the
  // table, row or field is skipped, so every fault of a file is found in one run.
  bool collect = false;

  void fault(DataProblem problem) const;
  void note(DataProblem problem) const;
};

// Which declared fields a row gave, by position in the declaration.
using FieldMask = std::uint32_t;

template <class Row>
struct ReadRow {
  Row row{};
  std::size_t index = 0;  // position in the table's "data" array
  FieldMask present = 0;
};

namespace detail {

struct ValueOptions {
  bool text_or_whole = false;
  const Translate* translate = nullptr;  // set for "gettext"-marked fields
  std::string_view table;                // the table the value belongs to
};

// Each returns an empty text when the value was read, else what was expected
// ("a whole number").
std::string read_value(const Json& value, int& out, const ValueOptions& options);
std::string read_value(const Json& value, double& out, const ValueOptions& options);
std::string read_value(const Json& value, bool& out, const ValueOptions& options);
std::string read_value(const Json& value, std::string& out, const ValueOptions& options);
std::string read_value(const Json& value, IdList& out, const ValueOptions& options);

// "text \"abc\"", "number 1.5", "an array"...
std::string describe_json(const Json& value);
std::string key_text(std::string_view field, int key);
std::string key_text(std::string_view field, const std::string& key);

// The table's rows, or nullptr after reporting a missing or malformed table.
const Json* table_rows(const TableSource& source, std::string_view table);
// Field names whose "gettext" flag is true.
std::vector<std::string> translated_fields(const TableSource& source, std::string_view table);

}  // namespace detail

template <class Row>
std::vector<ReadRow<Row>> read_table(const TableSource& source) {
  const std::string table(Row::table_name);
  const RowFields<Row> fields = Row::fields;
  static_assert(sizeof(FieldMask) * 8 >= 16);
  std::vector<ReadRow<Row>> rows;
  const Json* data = detail::table_rows(source, table);
  if (data == nullptr) return rows;
  const std::vector<std::string> gettext = detail::translated_fields(source, table);

  for (std::size_t index = 0; index < data->size(); ++index) {
    const Json& item = (*data)[index];
    DataProblem where{source.file, table, index, "", ""};
    if (!item.is_object()) {
      where.what = "row is not an object but " + detail::describe_json(item);
      source.fault(where);
      continue;
    }
    ReadRow<Row> read;
    read.index = index;
    bool usable = true;
    // The key first, so that every later message can name the row by it.
    for (int pass = 0; pass < 2 && usable; ++pass) {
      for (std::size_t f = 0; f < fields.size(); ++f) {
        const Field<Row>& field = fields[f];
        if ((field.need == Need::key) != (pass == 0)) continue;
        const auto found = item.find(field.name);
        if (found == item.end()) {
          if (field.need == Need::optional) continue;
          where.what = std::string(field.need == Need::key ? "missing key field \"" : "missing field \"") +
                       std::string(field.name) + "\"";
          if (field.need == Need::key) {
            source.fault(where);
            usable = false;
            break;
          }
          source.note(where);
          continue;
        }
        detail::ValueOptions options{field.text_or_whole, nullptr, table};
        for (const std::string& name : gettext) {
          if (name == field.name && source.translate) options.translate = &source.translate;
        }
        const std::string expected = std::visit(
            [&](auto member) { return detail::read_value(*found, read.row.*member, options); },
            field.member);
        if (!expected.empty()) {
          where.what = "field \"" + std::string(field.name) + "\" should be " + expected +
                       ", not " + detail::describe_json(*found);
          source.fault(where);
          if (field.need == Need::key) {
            usable = false;
            break;
          }
          continue;
        }
        read.present |= FieldMask{1} << f;
        if (field.need == Need::key) where.key = detail::key_text(field.name, row_key(read.row));
      }
    }
    if (usable) rows.push_back(std::move(read));
  }
  return rows;
}

// Copies every declared non-key field that `to` lacks from `from`.
template <class Row>
void copy_missing_fields(Row& to, FieldMask present, const Row& from) {
  const RowFields<Row> fields = Row::fields;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (fields[f].need == Need::key || (present & (FieldMask{1} << f)) != 0) continue;
    std::visit([&](auto member) { to.*member = from.*member; }, fields[f].member);
  }
}

}  // namespace velmora
