// The world state's contract: fields declared once and read back strictly, the random
// engine travelling with the world, and the world lock that makes a snapshot one moment.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "core/cache.h"
#include "core/cache_fields.h"
#include "core/commands.h"
#include "core/display.h"
#include "core/field_json.h"
#include "core/rng.h"
#include "process/process_wide.h"
#include "support/temp_home.h"

namespace velmora {
namespace {

// A world with a value in every kind of member the records use.
Cache filled_world() {
  Cache world;
  now_panel_id(world) = 2;
  window_input(world).input_cache.assign({"1", "返回"});
  window_input(world).wframe_mouse.w_frame_skip_wait_mouse = 1;
  game_time(world) = 1179007200;
  world.sun_phase["2007/5/13"][6][0] = 3;
  Character& player = character_data(world)[0];
  player.name = "林";
  player.end_age = 74.5;
  player.status[27] = 12.25;
  player.position = {"1", "0"};
  Food food;
  food.id = std::string("recipe-3");
  food.uid = "uid-1";
  food.quality = 2;
  food.weight = 150;
  food.feel[1] = 0.5;
  player.behavior.eat_food = food;
  player.clothing[1]["uid-9"] = Clothing{"uid-9", 4, 1, 2, 3, 4, 5, 6, 7, 8, "好", 1};
  player.clothing_data[4].insert("uid-9");
  player.social_contact[2] = {5, 3};
  player.follow = -1;
  world.npc_tem_data.push_back(NpcTem{"王", 1, 17, 50, 20, 3LL, {"2"}, 0});
  scene_data(world)["1/0"] = Scene{"1/0", "大厅", true, "Corridor", {0, 4}};
  map_data(world)["1"].path_edge["0"]["1"] = 2;
  teacher_school_timetable(world)[3].push_back(TeacherTimeTable{{"1", "1"}, 2, 3, 4, 800, 845});
  world.character_target_data[4] = ExecuteTarget{"eat", "", 2.5, 1};
  random_engine(world).seed(99);
  random_engine(world).discard(5);
  return world;
}

TEST(WorldFields, EveryRecordRoundTripsThroughItsDeclaredFields) {
  const Cache world = filled_world();
  const FieldJson written = to_field_json(world);
  Cache read;
  from_field_json(written, read);
  EXPECT_EQ(to_field_json(read), written);
  // Spot checks that the declarations name the members the code uses.
  EXPECT_EQ(written.at("character_data").at("0").at("behavior").at("eat_food").at("uid"), "uid-1");
  EXPECT_EQ(written.at("window_input").at("input_cache"), FieldJson::array({"1", "返回"}));
  EXPECT_EQ(character_data(read).at(0).behavior.eat_food->id, TextOrNumber(std::string("recipe-3")));
  EXPECT_EQ(read.npc_tem_data.at(0).MotherTongue, TextOrNumber(3LL));
}

TEST(WorldFields, ReadingRefusesWhatTheGameNeverWrites) {
  struct Case {
    const char* name;
    FieldJson scene;
    std::string error;
  };
  const FieldJson good = to_field_json(Scene{"1/0", "大厅", true, "Corridor", {}});
  auto with = [&](const char* member, FieldJson value) {
    FieldJson json = good;
    json[member] = std::move(value);
    return json;
  };
  FieldJson missing = good;
  missing.erase("scene_tag");
  const std::vector<Case> cases = {
      {"text where a flag belongs", with("in_door", "yes"), "\"in_door\": expected true or false"},
      {"a huge number as an id", with("character_list", FieldJson::array({1e300})),
       "\"character_list\"[0]: expected a whole number"},
      {"an id beyond int", with("character_list", FieldJson::array({4294967296LL})),
       "\"character_list\"[0]: whole number out of range"},
      {"a repeated set member", with("character_list", FieldJson::array({1, 1})),
       "\"character_list\"[1]: repeated in a set"},
      {"a missing member", missing, "\"scene_tag\": missing"},
      {"a foreign member", with("crowd", 3), "\"crowd\": not a member of this record"},
  };
  for (const Case& c : cases) {
    Scene scene;
    try {
      from_field_json(c.scene, scene);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const FieldError& error) {
      EXPECT_EQ(error.what(), c.error) << c.name;
    }
  }
  // Whole-number map keys are checked as well.
  Character character;
  FieldJson json = to_field_json(character);
  json["status"] = {{"27x", 1.0}};
  EXPECT_THROW(from_field_json(json, character), FieldError);
}

TEST(WorldRandom, TheEngineTravelsWithTheWorld) {
  reset_process_wide_state();
  seed_rng(2024);
  random_int(0, 100);
  const Cache saved = cache();  // what a save keeps
  const long long next = random_int(0, 1000000);
  const double after = random_real(0, 1);
  cache() = saved;  // what a load does
  EXPECT_EQ(random_int(0, 1000000), next);
  EXPECT_EQ(random_real(0, 1), after);
  // And through the declared fields, as the save body will.
  Cache through_json;
  from_field_json(to_field_json(saved), through_json);
  cache() = through_json;
  EXPECT_EQ(random_int(0, 1000000), next);
  reset_process_wide_state();
}

// The snapshot sees the world between two orders, never half-way through a change.
TEST(WorldLocking, ASnapshotWaitsUntilTheLogicThreadWaitsForInput) {
  reset_process_wide_state();
  std::promise<void> changing;
  std::thread logic([&] {
    WorldLock lock;
    game_time(cache()) = 1;
    changing.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    game_time(cache()) = 2;  // the change is whole only now
    askfor_str();           // releases the lock while it waits
    game_time(cache()) = 3;
  });
  changing.get_future().wait();
  const Cache snapshot = snapshot_world();
  EXPECT_EQ(game_time(snapshot), 2);
  ASSERT_TRUE(wait_until_idle(5000));
  put_order("go");
  logic.join();
  EXPECT_EQ(game_time(cache()), 3);
  EXPECT_FALSE(WorldLock::held_here());
  reset_process_wide_state();
}

}  // namespace
}  // namespace velmora
