#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

namespace velmora {

// Reads a UTF-8 JSON file, skipping a leading byte-order mark. A file that is not valid JSON
// prints "<path>  无法读取，文件可能不符合json格式" on standard output and yields an empty
// array. A missing file throws (it is an error of the caller).
nlohmann::ordered_json load_json(const std::filesystem::path& file_path);

}  // namespace velmora
