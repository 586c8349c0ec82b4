#pragma once
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velmora {

// Reads a UTF-8 JSON file, skipping a leading byte-order mark. A file that is not valid JSON
// prints "<path>  无法读取，文件可能不符合json格式" on standard output and yields an empty
// array. A missing file throws (it is an error of the caller).
nlohmann::ordered_json load_json(const std::filesystem::path& file_path);

// The same for text already read from `file_path` (which only names it in the message).
// Text the parser cannot turn into a value counts as broken: a syntax error, and also a
// number too large for a double (1e400), which is not a fault the caller could name a file for.
nlohmann::ordered_json parse_json_text(std::string_view text, const std::filesystem::path& file_path);

}  // namespace velmora
