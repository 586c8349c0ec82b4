/*
 * Reads and writes the game's settings, all driven by one table that ties each INI key to a
 * NormalConfig member, a default and, for numbers, a range. On reading, the text goes through
 * parse_ini, then game_section turns strings into typed values, and config_from_values starts from
 * the defaults and overwrites each field whose value passes its check. init_normal_config runs
 * that path once and publishes the record and its problem list in two process-wide objects, which
 * hold defaults and an empty list before it. Changing a setting works on the file alone, so the
 * running record keeps its old value.
 */
#include "core/config.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/json_file.h"
#include "core/paths.h"

namespace velmora {
namespace fs = std::filesystem;

namespace {

using TextField = std::string NormalConfig::*;
using NumberField = int NormalConfig::*;

// The alternative held by `field` decides whether a setting is text or a number. `default_value`
// must hold the matching kind: assign throws std::bad_variant_access when a number row carries
// text.
struct SettingRow {
  const char* key;
  std::variant<TextField, NumberField> field;
  ConfigValue default_value;
  // The values a whole-number setting may take; text settings take any text.
  int min = 0;
  int max = 0;
};

// The settings of config.ini in their fixed order, with the values a new file gets.
const std::vector<SettingRow>& setting_rows() {
  // Built on first call, so other static objects can use the table whatever the initialisation
  // order. Row order is also the order of keys in a new file, and keys must be lower case because
  // parse_ini lowers the ones it reads.
  static const std::vector<SettingRow> rows = {
      {"game_name", &NormalConfig::game_name, std::string("雾栖学园")},
      {"author", &NormalConfig::author, std::string("Velmora 制作组")},
      {"verson_time", &NormalConfig::verson_time, std::string("2026年冬")},
      {"background", &NormalConfig::background, std::string("#000")},
      {"language", &NormalConfig::language, std::string("zh_CN")},
      {"window_width", &NormalConfig::window_width, 1108LL, 640, 16384},
      {"window_hight", &NormalConfig::window_hight, 1000LL, 480, 16384},
      {"textbox_width", &NormalConfig::textbox_width, 120LL, 20, 400},
      {"textbox_hight", &NormalConfig::textbox_hight, 60LL, 10, 200},
      {"text_width", &NormalConfig::text_width, 120LL, 60, 200},
      {"text_hight", &NormalConfig::text_hight, 50LL, 5, 1000},
      {"inputbox_width", &NormalConfig::inputbox_width, 133LL, 10, 400},
      {"year", &NormalConfig::year, 2007LL, 1900, 2100},
      {"month", &NormalConfig::month, 5LL, 1, 12},
      {"day", &NormalConfig::day, 13LL, 1, 31},
      {"hour", &NormalConfig::hour, 6LL, 0, 23},
      {"minute", &NormalConfig::minute, 0LL, 0, 59},
      {"max_save", &NormalConfig::max_save, 100LL, 1, 1000},
      {"save_page", &NormalConfig::save_page, 10LL, 1, 100},
      {"characterlist_show", &NormalConfig::characterlist_show, 10LL, 1, 100},
      {"text_wait", &NormalConfig::text_wait, 0LL, 0, 10000},
      {"home_url", &NormalConfig::home_url, std::string("https://velmora.example.org/")},
      {"licenses_url", &NormalConfig::licenses_url,
       std::string("https://creativecommons.org/licenses/by-sa/4.0/")},
      {"random_npc_max", &NormalConfig::random_npc_max, 2800LL, 1, 10000},
      {"proportion_teacher", &NormalConfig::proportion_teacher, 1LL, 0, 1000},
      {"proportion_student", &NormalConfig::proportion_student, 23LL, 0, 1000},
      {"threading_pool_max", &NormalConfig::threading_pool_max, 20LL, 1, 256},
      {"insceneseeplayer_max", &NormalConfig::insceneseeplayer_max, 20LL, 1, 1000},
      {"seecharacterclothes_max", &NormalConfig::seecharacterclothes_max, 10LL, 1, 100},
      {"seecharacterwearitem_max", &NormalConfig::seecharacterwearitem_max, 10LL, 1, 100},
      {"seecharacteritem_max", &NormalConfig::seecharacteritem_max, 10LL, 1, 100},
      {"food_shop_item_max", &NormalConfig::food_shop_item_max, 10LL, 1, 100},
      {"food_shop_type_max", &NormalConfig::food_shop_type_max, 28LL, 1, 100},
      {"font", &NormalConfig::font, std::string("Sarasa Mono SC")},
      {"nsfw", &NormalConfig::nsfw, 1LL, 0, 1},
  };
  return rows;
}

// Text made of blanks alone gives an empty string. Stripping "\r" matters because parse_ini splits
// at "\n" only, so files with Windows line ends would otherwise keep it in every value.
std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Only ASCII letters change; the bytes of multi-byte UTF-8 characters lie outside A to Z and pass
// through untouched.
std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Numbers are written in plain decimal form, so a setting read as "007" is written back as "7".
std::string ini_text(const OrderedMap<std::string, ConfigValue>& values) {
  std::string text = "[game]\n";
  for (const auto& [key, value] : values) text += key + " = " + config_value_text(value) + "\n";
  text += "\n";
  return text;
}

std::string read_file(const fs::path& file) {
  // Binary mode keeps the bytes as stored. An empty file gives an empty string here, and it is
  // game_section that then rejects it.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot read the file");
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Uses the first section named exactly "game": section names keep their case, unlike keys, so
// [Game] does not match, and a second [game] further down is ignored.
OrderedMap<std::string, ConfigValue> game_section(const std::string& text, const std::string& source) {
  const auto sections = parse_ini(text, source);
  for (const auto& section : sections) {
    if (section.name != "game") continue;
    OrderedMap<std::string, ConfigValue> values;
    for (const auto& [key, value] : section.entries) values[key] = parse_config_value(value);
    return values;
  }
  throw std::runtime_error(source + ": the settings file has no [game] section");
}

OrderedMap<std::string, ConfigValue> read_game_section(const fs::path& file) {
  return game_section(read_file(file), file.string());
}

std::vector<std::string>& shared_config_problems() {
  static std::vector<std::string> problems;
  return problems;
}

// A text field accepts both kinds of value, so a font named 123 arrives as a number and is stored
// as "123". A number field needs a long long, which callers ensure through number_problem or by
// passing the row's default.
void assign(NormalConfig& config, const SettingRow& row, const ConfigValue& value) {
  if (const auto* text_field = std::get_if<TextField>(&row.field)) {
    config.*(*text_field) = config_value_text(value);
    return;
  }
  // The narrowing loses nothing for checked values, since the row's limits are themselves ints.
  config.*std::get<NumberField>(row.field) = static_cast<int>(std::get<long long>(value));
}

// The problem with a whole-number setting's value, empty when it may be used. A value out of
// range would not stop the game but break it quietly (a text width of 0 empties every menu),
// so it is named together with the range.
std::string number_problem(const SettingRow& row, const ConfigValue& value) {
  // The pointer is null for text, which selects the second wording: window_width = 100 is "outside
  // its range 640 to 16384", while window_width = wide is "not a whole number from 640 to 16384".
  const auto* number = std::get_if<long long>(&value);
  if (number && *number >= row.min && *number <= row.max) return {};
  const std::string range = std::to_string(row.min) + " to " + std::to_string(row.max);
  const std::string shown = config_value_text(value);
  return std::string(row.key) + " = " + (shown.empty() ? "(nothing)" : shown) + " is " +
         (number ? "outside its range " + range : "not a whole number from " + range) +
         "; the default " + config_value_text(row.default_value) + " is used";
}

NormalConfig config_from_values(OrderedMap<std::string, ConfigValue> values, const std::string& source,
                                std::vector<std::string>* problems) {
  NormalConfig config = default_normal_config();
  // This replaces the default map as a whole, so `values` then holds just the keys that were read,
  // while the fields still hold defaults for the absent ones.
  config.values = std::move(values);
  // A key missing from an existing file keeps its default: older files stay playable.
  for (const auto& row : setting_rows()) {
    const auto it = config.values.find(row.key);
    if (it == config.values.end()) continue;
    if (std::holds_alternative<NumberField>(row.field)) {
      if (std::string problem = number_problem(row, it->second); !problem.empty()) {
        if (problems) problems->push_back(source + ": " + problem);
        // Skipping assign leaves the default in the field; the rejected value still stands in
        // `values`.
        continue;
      }
    }
    assign(config, row, it->second);
  }
  return config;
}

}  // namespace

std::string config_value_text(const ConfigValue& value) {
  if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

// A lone sign or an empty string has no digits and stays text, as does "+-5", because only the
// first character may be a sign.
ConfigValue parse_config_value(const std::string& text) {
  std::size_t start = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  bool digits = text.size() > start;
  for (std::size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') digits = false;
  if (!digits) return text;
  long long value = 0;
  // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  // Digits beyond the range of long long stay text, so number_problem later reports them as not a
  // whole number.
  if (error != std::errc() || end != text.data() + text.size()) return text;  // too large
  return value;
}

std::vector<IniSection> parse_ini(const std::string& text, const std::string& source) {
  std::vector<IniSection> sections;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Some editors put a UTF-8 byte order mark at the start of a file; left in place, it would
    // hide the "[" of a first-line header.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    const std::string content = trim(line);
    // Comment signs count only at the start of a line, so "background = #000" keeps its value.
    // Skipped lines are still counted, which keeps the number in error messages true to the file.
    if (content.empty() || content[0] == '#' || content[0] == ';') continue;
    // Both brackets must be present, so the content has at least two characters and the length
    // below cannot wrap around.
    if (content.front() == '[' && content.back() == ']') {
      sections.push_back({trim(content.substr(1, content.size() - 2)), {}});
      continue;
    }
    const auto separator = content.find_first_of("=:");
    if (separator == std::string::npos || sections.empty() || separator == 0)
      throw std::runtime_error(source + ": line " + std::to_string(number) +
                               " is not a \"key = value\" line in a [section]: " + content);
    // Lowering the key lets "Year" match the table's "year". A repeated key within one section
    // takes its last value, and nothing after the separator gives an empty value.
    sections.back().entries[lower(trim(content.substr(0, separator)))] =
        trim(content.substr(separator + 1));
  }
  return sections;
}

// Callers get a reference to one lasting object. init_normal_config assigns into it, so references
// taken earlier see the new settings.
NormalConfig& config_normal() {
  static NormalConfig config = default_normal_config();
  return config;
}

std::string default_config_text() {
  OrderedMap<std::string, ConfigValue> values;
  for (const auto& row : setting_rows()) values[row.key] = row.default_value;
  return ini_text(values);
}

// Fills the fields and `values` from the same rows, so the two agree in a fresh record.
NormalConfig default_normal_config() {
  NormalConfig config;
  for (const auto& row : setting_rows()) {
    assign(config, row, row.default_value);
    config.values[row.key] = row.default_value;
  }
  return config;
}

// The key is compared as given, so it must be in lower case. Text rows are passed over, which
// keeps their unused 0 to 0 limits from being returned.
std::optional<std::pair<int, int>> setting_range(const std::string& key) {
  for (const auto& row : setting_rows())
    if (row.key == key && std::holds_alternative<NumberField>(row.field)) return std::make_pair(row.min, row.max);
  return std::nullopt;
}

std::optional<int> number_setting(const NormalConfig& config, const std::string& key) {
  for (const auto& row : setting_rows())
    if (row.key == key)
      if (const auto* field = std::get_if<NumberField>(&row.field)) return config.*(*field);
  return std::nullopt;
}

NormalConfig read_normal_config_text(const std::string& text, const std::string& source,
                                     std::vector<std::string>* problems) {
  return config_from_values(game_section(text, source), source, problems);
}

NormalConfig read_normal_config(const fs::path& file, std::vector<std::string>* problems) {
  return read_normal_config_text(read_file(file), file.string(), problems);
}

const std::vector<std::string>& config_problems() { return shared_config_problems(); }

void clear_config_problems() { shared_config_problems().clear(); }

std::string read_version_text(const fs::path& package_json) {
  if (!fs::exists(package_json)) return "Orgin";
  const auto package = load_json(package_json);
  if (!package.is_object() || !package.contains("version"))
    throw std::runtime_error(package_json.string() + ": no \"version\" member");
  const auto& version = package["version"];
  // A string is taken without its quotes, so "1.2" gives "Past.1.2"; another JSON type is written
  // as its JSON text.
  return "Past." + (version.is_string() ? version.get<std::string>() : version.dump());
}

// Both results are built locally first. If reading the settings throws, the shared record and
// problem list stay as they were; if the version then throws, the list is already replaced but the
// record is not.
void init_normal_config() {
  std::vector<std::string> problems;
  NormalConfig config = read_normal_config(config_path(), &problems);
  shared_config_problems() = std::move(problems);
  config.verson = read_version_text("package.json");
  config_normal() = std::move(config);
}

// The file is parsed before anything is written, so an unreadable one throws and stays unchanged.
// Only [game] is written back, so other sections are dropped. The value's range is not checked
// here but on the next read.
void change_normal_config(const fs::path& file, const std::string& key, const ConfigValue& value) {
  auto values = read_game_section(file);
  values[lower(key)] = value;
  write_file_atomically(file, ini_text(values));
}

void change_normal_config(const std::string& key, const ConfigValue& value) {
  change_normal_config(config_path(), key, value);
}

}  // namespace velmora
