#pragma once
// The fuzz targets: every parser that reads a file a player or modder can change. Each takes
// the bytes of one such file and feeds them to the game's own reader. A reader may refuse a
// file, but only with an error that names it; anything else (another kind of exception, a
// value out of its promised range, a crash, a hang, runaway memory) is a finding.
//
// The same functions run under libFuzzer (the `fuzz` preset) and, in every ordinary build,
// over the seed corpora in fuzz/corpus/<name>/ as plain unit tests.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::fuzz {

// Thrown when a reader broke its promise. Deliberately not a std::exception, so no
// reader's own error handling can swallow it.
struct Finding {
  std::string what;
};

using Target = void (*)(const std::uint8_t* data, std::size_t size);

struct TargetEntry {
  const char* name;  // also the corpus folder's name
  Target run;
};

void settings_ini(const std::uint8_t* data, std::size_t size);
void mo_catalogue(const std::uint8_t* data, std::size_t size);
void game_data(const std::uint8_t* data, std::size_t size);
void map_drawing(const std::uint8_t* data, std::size_t size);
void scene_file(const std::uint8_t* data, std::size_t size);
void map_file(const std::uint8_t* data, std::size_t size);
void map_cache(const std::uint8_t* data, std::size_t size);
void save_body(const std::uint8_t* data, std::size_t size);

const std::vector<TargetEntry>& all_targets();

// Helpers for the targets.
inline void require(bool condition, const std::string& what) {
  if (!condition) throw Finding{what};
}
// An error of a reader must name the file it read.
inline void require_named(const std::exception& error, const std::string& file) {
  require(std::string(error.what()).find(file) != std::string::npos,
          std::string("error does not name ") + file + ": " + error.what());
}

}  // namespace velmora::fuzz
