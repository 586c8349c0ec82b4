// Stand-in until the JSON loader lands on main; deleted when merging.
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "core/json_file.h"

namespace velmora {

nlohmann::ordered_json load_json(const std::filesystem::path& file_path) {
  std::ifstream in(file_path, std::ios::binary);
  if (!in) throw std::runtime_error(file_path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  std::string content = text.str();
  if (content.starts_with("\xEF\xBB\xBF")) content.erase(0, 3);
  try {
    return nlohmann::ordered_json::parse(content);
  } catch (const nlohmann::ordered_json::exception&) {
    std::cout << file_path.string() << "  无法读取，文件可能不符合json格式" << std::endl;
    return nlohmann::ordered_json::array();
  }
}

}  // namespace velmora
