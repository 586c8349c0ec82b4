// config.ini: the INI reader, the number rule and the ranges of the whole-number settings.
#include "core/config.h"
#include "targets.h"

namespace velmora::fuzz {

void settings_ini(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string file = "config.ini";
  std::vector<std::string> problems;
  NormalConfig config;
  try {
    config = read_normal_config_text(text, file, &problems);
  } catch (const std::runtime_error& error) {
    require_named(error, file);
    return;
  }
  for (const std::string& problem : problems)
    require(problem.rfind(file + ": ", 0) == 0, "problem line does not start with the file: " + problem);
  // Whatever the file held, every whole-number setting the game uses lies in its range.
  for (const auto& [key, value] : default_normal_config().values) {
    const auto range = setting_range(key);
    if (!range) continue;
    const int number = *number_setting(config, key);
    require(number >= range->first && number <= range->second, key + " left its range");
  }
}

}  // namespace velmora::fuzz
