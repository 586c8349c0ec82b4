#pragma once
// Settings from config.ini, read once at start-up.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/ordered.h"

namespace velmora {

// A setting's value: a decimal whole number (optional sign) becomes a number, anything else
// stays text, so "#000" and "5.0" stay text and "007" becomes 7.
using ConfigValue = std::variant<long long, std::string>;
std::string config_value_text(const ConfigValue& value);
ConfigValue parse_config_value(const std::string& text);

// The names below are the keys of config.ini, misspellings included (`verson`, `verson_time`,
// `window_hight`, `textbox_hight`, `text_hight`): players' existing settings files and saves
// (`game_verson`) use them, so they are kept as they are on purpose. Do not correct them.
struct NormalConfig {
  std::string game_name;
  std::string author;
  std::string verson_time;
  std::string background;
  std::string language;
  int window_width = 0;
  int window_hight = 0;
  int textbox_width = 0;
  int textbox_hight = 0;
  int text_width = 0;
  int text_hight = 0;
  int inputbox_width = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int max_save = 0;
  int save_page = 0;
  int characterlist_show = 0;
  int text_wait = 0;
  std::string home_url;
  std::string licenses_url;
  int random_npc_max = 0;
  int proportion_teacher = 0;
  int proportion_student = 0;
  int threading_pool_max = 0;
  int insceneseeplayer_max = 0;
  int seecharacterclothes_max = 0;
  int seecharacterwearitem_max = 0;
  int seecharacteritem_max = 0;
  int food_shop_item_max = 0;
  int food_shop_type_max = 0;
  std::string font;
  int nsfw = 0;

  // Every key of [game] as read, also keys no field names (kept, without effect).
  OrderedMap<std::string, ConfigValue> values;

  // Set at run time, never stored.
  std::string verson;
  int font_size = 20;
  int order_font_size = 18;
};

// The settings of the process; defaults until init_normal_config runs.
NormalConfig& config_normal();

// The default config.ini, byte for byte: [game] and the 35 keys in their fixed order.
std::string default_config_text();
// The settings record the defaults give.
NormalConfig default_normal_config();

struct IniSection {
  std::string name;
  OrderedMap<std::string, std::string> entries;  // keys in lower case, in file order
};
// Parses INI text: [section] headers, key = value or key: value, # and ; comment lines.
// Throws std::runtime_error naming `source` for a line it cannot read.
std::vector<IniSection> parse_ini(const std::string& text, const std::string& source);

// Reads config.ini into config_normal() and sets the version text from package.json. Problems
// with single values are kept in config_problems(); a file that cannot be read as settings
// at all throws std::runtime_error naming it.
void init_normal_config();
// Fills a settings record from config.ini at `file`. A whole-number setting that is not a
// whole number or lies outside its range keeps its default, and `problems` (when given)
// receives one line naming the file, the key, the value, the range and the default used.
NormalConfig read_normal_config(const std::filesystem::path& file,
                                std::vector<std::string>* problems = nullptr);
// The same for the text of a settings file; `source` names it in messages.
NormalConfig read_normal_config_text(const std::string& text, const std::string& source,
                                     std::vector<std::string>* problems = nullptr);
// The problems the last init_normal_config found, one line each.
const std::vector<std::string>& config_problems();
void clear_config_problems();
// The least and greatest value of a whole-number setting; nullopt for text settings and
// keys the game does not know.
std::optional<std::pair<int, int>> setting_range(const std::string& key);
// The value a whole-number setting has in `config`; nullopt for other keys.
std::optional<int> number_setting(const NormalConfig& config, const std::string& key);
// "Past." + package.json's "version" when the file exists, else "Orgin".
std::string read_version_text(const std::filesystem::path& package_json);

// Rewrites config.ini with `key` set to `value`; other keys keep their values and order, a
// new key goes last, comments are dropped. Does not touch config_normal().
void change_normal_config(const std::string& key, const ConfigValue& value);
void change_normal_config(const std::filesystem::path& file, const std::string& key,
                          const ConfigValue& value);

}  // namespace velmora
