#pragma once
// A new game as the creation screen leaves it: the shipped tables and town, a small seeded
// population set up around the player, the full registry of the game, and a way to play the
// game's screens from any panel until it is back on the in-scene screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "behavior/behavior_engine.h"
#include "character/character_world_fixture.h"
#include "core/character_record.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "support/display_capture.h"
#include "support/fresh_process.h"

namespace velmora::test {

class PlayerWorld : public testing::Test {
 protected:
  static constexpr int kPopulation = 48;
  void SetUp() override;

  // Plays the screens registered for the current panel, one after the other, until the game
  // is back on the in-scene screen.
  std::function<void()> until_in_scene();
  // Starts the game on `panel` and plays it until the in-scene screen, as ScreenDriver does.
  std::function<void()> open(int panel);

  Character& player() { return character_data(cache()).at(0); }

  FreshProcessState fresh_;
  ShippedTables tables_;
  Registry registry_;
  // What the screens advance the world through, as start-up makes it for the game.
  BehaviorEngine engine_{registry_, game_data()};
};

// The first printed line holding `piece`, or "".
std::string line_with(const DisplayCapture& shown, const std::string& piece);
bool offers(const DisplayCapture& shown, const std::string& order);
int count_of(const std::string& text, const std::string& piece);

}  // namespace velmora::test
