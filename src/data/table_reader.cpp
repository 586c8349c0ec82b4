/*
 * Reports data faults and turns single JSON values into typed record members for the read_table
 * template. For a table, table_rows finds the "data" array, translated_fields lists the texts to
 * translate, and the read_value overload for a member's type then fills it, returning an empty
 * text on success or the expected form on failure. read_table joins that text with describe_json
 * and hands the message to fault or note, which share the source's problems list. table_rows must
 * succeed before translated_fields is called, since the latter looks the table up without
 * checking.
 */
#include "data/table_reader.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace velmora {

// The throw comes first, so outside collect mode the problem is not added to the list as well. In
// collect mode control returns, and the caller has to skip the faulty part itself.
void TableSource::fault(DataProblem problem) const {
  if (!collect) throw std::runtime_error(problem.line());
  if (problems != nullptr) problems->push_back(std::move(problem));
}

// Unlike fault, this returns whatever collect says, so a row with a missing plain field still
// loads.
void TableSource::note(DataProblem problem) const {
  if (problems != nullptr) problems->push_back(std::move(problem));
}

namespace detail {

namespace {

bool whole_from_json(const Json& value, long long& out) {
  if (value.is_number_integer()) {
    // Unsigned values above 9223372036854775807 are refused before the conversion;
    // 9223372036854775808 would otherwise turn negative.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
      return false;
    }
    out = value.get<long long>();
    return true;
  }
  return false;
}

bool whole_from_text(const std::string& text, long long& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, out);
  // The end check refuses leftovers: "12a" parses as 12 but stops at the a. from_chars takes no
  // leading space or plus sign either.
  return error == std::errc() && end == last && !text.empty();
}

}  // namespace

std::string read_value(const Json& value, int& out, const ValueOptions& options) {
  long long whole = 0;
  bool ok = whole_from_json(value, whole);
  if (!ok && options.text_or_whole && value.is_string()) {
    ok = whole_from_text(value.get_ref<const std::string&>(), whole);
  }
  // Tested before the narrowing cast, so 3000000000 is reported rather than wrapped. On failure
  // out keeps its old value.
  if (!ok || whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
    return options.text_or_whole ? "a whole number or its text" : "a whole number";
  }
  out = static_cast<int>(whole);
  return {};
}

std::string read_value(const Json& value, double& out, const ValueOptions&) {
  if (!value.is_number()) return "a number";
  out = value.get<double>();
  return {};
}

// Flags and style switches: true/false, 1/0, or the texts "1"/"0". Only "1" (or 1, true)
// switches on, so a style whose switch holds anything else is off.
std::string read_value(const Json& value, bool& out, const ValueOptions&) {
  if (value.is_boolean()) {
    out = value.get<bool>();
  } else if (value.is_number_integer()) {
    // 2 or -1 reads as off without a message, while 1.0 is a float and ends in the error text.
    out = value.get<long long>() == 1;
  } else if (value.is_string()) {
    out = value.get_ref<const std::string&>() == "1";
  } else {
    return "a switch (true, false, 1, 0, \"1\" or \"0\")";
  }
  return {};
}

std::string read_value(const Json& value, std::string& out, const ValueOptions& options) {
  if (value.is_string()) {
    out = value.get<std::string>();
  } else if (options.text_or_whole && value.is_number_integer()) {
    out = value.dump();
  } else {
    return options.text_or_whole ? "text or a whole number" : "text";
  }
  // Whole numbers turned into text above pass through here too.
  if (options.translate != nullptr) out = (*options.translate)(options.table, out);
  return {};
}

std::string read_value(const Json& value, IdList& out, const ValueOptions&) {
  out.clear();
  // An object gives its keys in file order and its values are ignored, so {"a": 0} still lists a.
  if (value.is_object()) {
    for (const auto& item : value.items()) out.push_back(item.key());
    return {};
  }
  if (!value.is_array()) return "a list of ids (an array of texts, or an object of ids)";
  for (const Json& item : value) {
    if (!item.is_string()) {
      // Drops the ids read before the bad one, so a failed read never leaves half a list.
      out.clear();
      return "a list of ids (an array of texts, or an object of ids)";
    }
    out.push_back(item.get<std::string>());
  }
  return {};
}

std::string describe_json(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: return "text " + value.dump();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "number " + value.dump();
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "an unreadable value";
  }
}

std::string key_text(std::string_view field, int key) {
  return std::string(field) + " " + std::to_string(key);
}

std::string key_text(std::string_view field, const std::string& key) {
  return std::string(field) + " " + key;
}

const Json* table_rows(const TableSource& source, std::string_view table) {
  const std::string name(table);
  DataProblem where{source.file, name, std::nullopt, "", ""};
  if (source.root == nullptr || !source.root->is_object() || !source.root->contains(name)) {
    where.what = "table is missing";
    source.fault(where);
    return nullptr;
  }
  const Json& entry = source.root->at(name);
  const auto data = entry.is_object() ? entry.find("data") : entry.end();
  if (!entry.is_object() || data == entry.end() || !data->is_array()) {
    where.what = "table has no \"data\" array";
    source.fault(where);
    return nullptr;
  }
  // Points into the tree under source.root, so it is valid only while that tree lives unchanged.
  return &*data;
}

std::vector<std::string> translated_fields(const TableSource& source, std::string_view table) {
  std::vector<std::string> names;
  const Json& entry = source.root->at(std::string(table));
  const auto gettext = entry.find("gettext");
  if (gettext == entry.end()) return names;
  if (!gettext->is_object()) {
    source.fault({source.file, std::string(table), std::nullopt, "",
                  "\"gettext\" should be an object of field name -> true/false, not " +
                      describe_json(*gettext)});
    return names;
  }
  for (const auto& item : gettext->items()) {
    const Json& flag = item.value();
    // The text "1" does not count here, unlike in the bool reader.
    if (flag == true || flag == 1) names.push_back(item.key());
  }
  return names;
}

}  // namespace detail
}  // namespace velmora
