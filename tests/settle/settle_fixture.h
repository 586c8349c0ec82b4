#pragma once
// A crafted pair for the settlement tests: actor 1 and its interaction target 2, both alive
// and in the same scene, beside the player 0; small named tables; every effect registered.
#include <gtest/gtest.h>

#include <string>

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "support/fresh_process.h"
#include "support/scoped_game_data.h"

namespace velmora::test {

inline constexpr int kActor = 1;
inline constexpr int kTarget = 2;
inline constexpr long long kNow = 1'700'000'000;
inline constexpr const char* kHall = "school/hall";
inline constexpr const char* kGarden = "school/garden";
// The course of the crafted tables: knowledge 38 base 90, language 1 base 45.
inline constexpr int kCourse = 3;

// Names: statuses 8 快乐, 9 痛苦, 11 恐惧, 12 反感, 17 愤怒, 25 疲劳, 27 饥饿, 28 口渴;
// knowledge 38 数学, 40 物理; language 1 英语; relation levels 0 to 10 ("关系0".."关系10");
// behaviour state 5 闲聊; garment template 1 袜子; food 1 米饭. `english` gives the same
// rows English names, as a loaded English game has them. End events: "happy_twice"
// (add_small_happy, an unregistered id, add_small_happy), "befriend"
// (target_add_large_favorability), "crafted" (an id the test registers itself), "nothing".
GameData settle_tables(bool english = false);

// A character at health and stamina 500 of 1000, every nature at 50, standing in the hall.
Character crafted_character(int id, const std::string& name);

class SettleTest : public ::testing::Test {
 protected:
  SettleTest();

  Character& player() { return character_data(world)[kPlayerCharacterId]; }
  Character& actor() { return character_data(world)[kActor]; }
  Character& target() { return character_data(world)[kTarget]; }
  Character& character(int id) { return character_data(world)[id]; }

  // Runs one registered effect for `actor_id`; fails the test when the id is unknown.
  CharacterStatusChange run(const std::string& effect_id, int add_time, int actor_id = kActor);
  void run(const std::string& effect_id, int add_time, CharacterStatusChange& change, int actor_id = kActor);

  // Adds character `id` to a scene's occupants and sets its position there.
  void place(int id, const std::string& scene);

  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  Registry registry;

 private:
  FreshProcessState fresh_;
  ScopedGameData tables_{settle_tables()};
};

// Whether a change record holds nothing at all.
bool empty_change(const CharacterStatusChange& change);

}  // namespace velmora::test
