#pragma once
// Plays the real game binary in its terminal front-end, as a player typing orders would:
// a temporary HOME, the repository as working folder, one order per line.
#include <filesystem>
#include <string>
#include <vector>

#include "support/build_paths.h"

namespace velmora::test {

// The lines typed into a session; `a + b` types `b` after `a`.
using Orders = std::vector<std::string>;
inline Orders operator+(Orders a, const Orders& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// An order and enough Enter presses for every text of the world that waits on the way; a
// scene ignores the empty orders that are left over.
inline Orders then_waits(const std::string& order) { return Orders{order} + Orders(60, ""); }

// How often `piece` appears in `text` (overlapping appearances count).
inline int occurrences(const std::string& text, const std::string& piece) {
  int found = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++found;
  return found;
}

// The lines of `text` that hold a Chinese character (the common ideographs, U+3400-U+9FFF),
// for checking that the English game shows none.
inline std::vector<std::string> lines_with_chinese(const std::string& text) {
  std::vector<std::string> found;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      // UTF-8 lead bytes E3 (with a second byte from 90, U+3400 on) to E9 (up to U+9FFF).
      const auto lead = static_cast<unsigned char>(line[i]);
      const auto next = static_cast<unsigned char>(line[i + 1]);
      if (lead < 0xE3 || lead > 0xE9 || (lead == 0xE3 && next < 0x90)) continue;
      found.push_back(line);
      break;
    }
    start = end + 1;
  }
  return found;
}

struct GameRun {
  int exit_status = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
};

class GameSession {
 public:
  // `working_folder` is where the game finds data/ and image/; the repository by default.
  explicit GameSession(std::filesystem::path working_folder = VELMORA_SOURCE_DIR);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Starts the game with the given orders on standard input and waits until it ends.
  // A sanitizer report on the game's standard error fails the calling test.
  GameRun play(const std::vector<std::string>& orders,
               const std::vector<std::string>& arguments = {"--seed", "1"}) const;

  const std::filesystem::path& home() const { return home_; }
  std::filesystem::path user_folder() const { return home_ / ".velmora"; }
  // A scratch folder that lives as long as the session.
  const std::filesystem::path& scratch() const { return root_; }

 private:
  std::filesystem::path working_folder_;
  std::filesystem::path root_;
  std::filesystem::path home_;
};

}  // namespace velmora::test
