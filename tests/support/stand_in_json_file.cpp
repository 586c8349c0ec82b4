// Stand-in until the JSON file helper lands.
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "core/json_file.h"

namespace velmora {
// Keeps the keys in file order. A file that cannot be opened throws, but malformed JSON prints a
// message and gives an empty array, which callers cannot tell from a file holding [].
nlohmann::ordered_json load_json(const std::filesystem::path& file_path) {
  std::ifstream in(file_path, std::ios::binary);
  if (!in) throw std::runtime_error(file_path.string() + ": cannot open");
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  // With false, bad input gives a discarded value, not an exception.
  auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    std::cout << file_path.string() << "  无法读取，文件可能不符合json格式" << std::endl;
    return nlohmann::ordered_json::array();
  }
  return parsed;
}
}  // namespace velmora
