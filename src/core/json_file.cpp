#include "core/json_file.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace velmora {

nlohmann::ordered_json load_json(const std::filesystem::path& file_path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_path, error))
    throw std::runtime_error(file_path.string() + ": no such JSON file");
  std::ifstream stream(file_path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad() || !stream.is_open())
    throw std::runtime_error(file_path.string() + ": JSON file cannot be read");
  return parse_json_text(text, file_path);
}

nlohmann::ordered_json parse_json_text(std::string_view body, const std::filesystem::path& file_path) {
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  try {
    return nlohmann::ordered_json::parse(body.begin(), body.end());
  } catch (const nlohmann::json::exception&) {
    // A broken data file loads as empty so the rest of the game still starts; the console
    // line names it for whoever edits the data. The parser reports a number out of range
    // for a double (1e400) as its own kind of error, which must not escape without the name.
    std::cout << file_path.string() << "  无法读取，文件可能不符合json格式" << std::endl;
    return nlohmann::ordered_json::array();
  }
}

}  // namespace velmora
