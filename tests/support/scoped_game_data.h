#pragma once
// Installs a test's own game tables for the lifetime of the object and puts back whatever was
// installed before, so tests that rely on the shipped or another fixture's tables keep them.
#include <utility>

#include "data/game_data.h"

namespace velmora::test {

class ScopedGameData {
 public:
  explicit ScopedGameData(GameData data) : before_(game_data()) { install_game_data(std::move(data)); }
  ~ScopedGameData() { install_game_data(std::move(before_)); }
  ScopedGameData(const ScopedGameData&) = delete;
  ScopedGameData& operator=(const ScopedGameData&) = delete;

 private:
  GameData before_;
};

}  // namespace velmora::test
