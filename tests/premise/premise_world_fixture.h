#pragma once
// A small hand-made world for the premise tests: the shipped game tables, the whole premise
// catalogue, and characters and scenes placed by each test.
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "character/character_world_fixture.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/world_tables.h"

namespace velmora::test {

class PremiseWorld : public ::testing::Test {
 protected:
  PremiseWorld();

  // A fresh record (replacing any earlier one of that id) as plain as possible: no target
  // (it targets itself), no follow, standing nowhere.
  Character& add(int id, int age = 16, int sex = 0);
  Character& at(int id) { return character_data(world).at(id); }
  // A scene of `tag` at `path` ("1/2" style); characters placed there stand in it.
  Scene& scene(const std::string& path, const std::string& tag = "");
  void place(int id, const std::string& path);
  void target(int id, int target_id) { at(id).target_character_id = target_id; }

  int eval(const std::string& premise, int id) { return registry.handle_premise(premise, world, id); }
  // Evaluates every (premise, expected) pair for `id` and names each one that differs.
  void expect(int id, std::initializer_list<std::pair<const char*, int>> cases);

  ShippedTables tables;
  Registry registry;
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
};

// Seconds of a game-zone date and time.
long long game_time_at(int year, int month, int day, int hour, int minute);

}  // namespace velmora::test
