// The state machines, each on the smallest world that shows its rule.
#include "state_machine/state_machines.h"

#include <gtest/gtest.h>

#include "behavior/planner.h"
#include "core/behavior_ids.h"
#include "support/scoped_game_data.h"
#include "world/calendar.h"
#include "world/map_loader.h"
#include "world/navigation_tables.h"
#include "world/school_fixture.h"

namespace velmora::test {
namespace {

// 14 May 2007 is a Monday.
long long monday(int hour, int minute) { return from_civil_time(2007, 5, 14, hour, minute); }

class StateMachines : public testing::Test {
 protected:
  Cache world;
  Registry registry;
  ScenePathEdgeTable edges_before = scene_path_edge();
  SceneMoveTimeTable times_before = scene_move_time();
  PlaceIndex places_before = place_data();

  void SetUp() override {
    register_state_machines(registry);
    world.random_engine.seed(3);
    world.game_time = monday(8, 20);
    const std::vector<std::string> paths{"1", "2", "3", "4"};
    for (const std::string& path : paths) world.scene_data[path].scene_path = path;
    // Every scene a minute's walk from every other.
    scene_path_edge().reset(paths);
    scene_move_time().reset(paths);
    for (int from = 0; from < 4; ++from)
      for (int to = 0; to < 4; ++to)
        if (from != to) {
          scene_path_edge().set(from, to, to, 1);
          scene_move_time().set(from, to, 1);
        }
    add(1, "1");
  }
  void TearDown() override {
    scene_path_edge() = edges_before;
    scene_move_time() = times_before;
    place_data() = places_before;
  }

  Character& add(int id, const std::string& scene, int age = 20) {
    Character& character = world.character_data[id];
    character.cid = id;
    character.age = age;
    character.position = {scene};
    character.behavior.start_time = world.game_time;
    world.scene_data[scene].character_list.insert(id);
    return character;
  }
  void run(const std::string& machine, int id = 1) { handle_state_machine(world, registry, machine, id); }
  const Character& one() { return world.character_data.at(1); }
};

TEST_F(StateMachines, EveryMachineOfTheCatalogueIsRegistered) {
  for (const char* id :
       {"move_to_class", "move_to_nearest_cafeteria", "move_to_nearest_restaurant", "move_to_nearest_toilet",
        "move_to_music_room", "move_to_dormitory", "move_to_rand_scene", "move_to_like_target_scene",
        "move_to_dislike_target_scene", "move_to_not_has_dislike_target_scene", "move_to_grove",
        "move_to_item_shop", "move_to_library", "move_to_follow_target_scene", "move_to_no_man_scene",
        "move_to_have_character_scene", "chat_rand_character", "chat_like_character", "sing_rand_character",
        "play_piano_rand_character", "abuse_to_dislike_target_in_scene", "self_study", "play_piano", "singing",
        "play_guitar", "dance", "sleep", "rest", "wear_clothing", "attend_class", "teach_a_lesson",
        "eat_bag_rand_food", "drink_rand_drinks", "buy_rand_food_at_cafeteria", "buy_rand_drinks_at_cafeteria",
        "buy_guitar", "wear_clean_coat", "wear_clean_underwear", "wear_clean_pants", "wear_clean_skirt",
        "wear_clean_shoes", "wear_clean_socks", "wear_clean_bra", "wear_clean_underpants"})
    EXPECT_TRUE(registry.handle_state_machine_data.contains(id)) << id;
}

TEST_F(StateMachines, WalkingOntoTheSceneOneStandsOnIsAnEmptyStepOfNoTime) {
  world.character_data.at(1).classroom = "1";
  run("move_to_class");
  EXPECT_EQ(one().state, STATUS_MOVE);
  EXPECT_EQ(one().behavior.behavior_id, behavior::MOVE);
  EXPECT_TRUE(one().behavior.move_target.empty());
  EXPECT_EQ(one().behavior.duration, 0);
}

TEST_F(StateMachines, TheNearestCafeteriaIsTheOneWithTheShortestWalk) {
  for (int to : {1, 2, 3}) scene_path_edge().set(0, to, to, to == 3 ? 3 : 4);
  for (int to : {1, 2, 3}) scene_move_time().set(0, to, to == 3 ? 3 : 4);
  place_data()["Cafeteria"] = {"2", "3", "4"};
  for (int i = 0; i < 20; ++i) {
    run("move_to_nearest_cafeteria");
    EXPECT_EQ(one().behavior.move_target, ScenePath{"4"});
    EXPECT_EQ(one().behavior.duration, 3);
  }
  // No scene of the tag: nothing changes.
  Character& other = add(2, "1");
  run("move_to_nearest_toilet", 2);
  EXPECT_EQ(other.state, STATUS_ARDER);
}

TEST_F(StateMachines, EmptySceneMachinesLeaveTheEmptySetAlone) {
  world.no_character_scene_set = {"3", "2"};
  const auto before = world.no_character_scene_set;
  for (int i = 0; i < 20; ++i) {
    run("move_to_have_character_scene");
    EXPECT_EQ(world.no_character_scene_set, before);
    EXPECT_EQ(world.character_data.at(1).state, STATUS_MOVE);
  }
  run("move_to_no_man_scene");  // the set's first member, every time
  EXPECT_EQ(world.no_character_scene_set, before);
}

TEST_F(StateMachines, PartnersComeFromTheSceneAndTheRightRelations) {
  run("chat_rand_character");
  EXPECT_EQ(one().state, STATUS_ARDER);  // alone
  add(2, "1");
  add(3, "2");
  Character& dead = add(4, "1");
  dead.dead = 1;
  run("chat_like_character");
  EXPECT_EQ(one().state, STATUS_ARDER);  // nobody of classes 4 and 5 here
  world.character_data.at(1).social_contact[5].insert(3);  // liked, but elsewhere
  run("chat_like_character");
  EXPECT_EQ(one().state, STATUS_ARDER);
  world.character_data.at(1).social_contact[4].insert(2);
  run("chat_like_character");
  EXPECT_EQ(one().state, STATUS_CHAT);
  EXPECT_EQ(one().behavior.duration, 10);
  EXPECT_EQ(one().target_character_id, 2);
  for (int i = 0; i < 20; ++i) {
    run("play_piano_rand_character");
    EXPECT_EQ(one().target_character_id, 2);  // never the dead, never the one elsewhere
    EXPECT_EQ(one().behavior.duration, 30);
  }
}

TEST_F(StateMachines, ADrinkIsPreferredAndFoodWillDo) {
  Food soup;
  soup.eat = true;
  soup.feel = {{27, 30}, {28, 10}};
  Character& thirsty = world.character_data.at(1);
  thirsty.food_bag["soup"] = soup;
  run("drink_rand_drinks");
  ASSERT_TRUE(one().behavior.eat_food.has_value());
  EXPECT_EQ(one().behavior.eat_food->feel.at(27), 30);
  EXPECT_EQ(one().state, STATUS_EAT);
  EXPECT_EQ(one().behavior.duration, 1);

  Food water;
  water.eat = true;
  water.feel = {{28, 40}};
  thirsty.food_bag["water"] = water;
  for (int i = 0; i < 20; ++i) {
    run("drink_rand_drinks");
    EXPECT_FALSE(one().behavior.eat_food->feel.contains(27));
  }
}

TEST_F(StateMachines, BuyingTakesAnItemFromTheStockAndAMinuteWhenTheClockLags) {
  Food bread;
  bread.eat = true;
  bread.feel = {{27, 20}};
  world.restaurant_data[TextOrNumber{3LL}]["b1"] = bread;
  run("buy_rand_food_at_cafeteria");
  EXPECT_TRUE(one().food_bag.contains("b1"));
  EXPECT_TRUE(world.restaurant_data.at(TextOrNumber{3LL}).empty());
  EXPECT_EQ(one().behavior.start_time, world.game_time);  // already caught up: no minute taken

  world.character_data.at(1).behavior.start_time = monday(8, 0);
  run("buy_rand_food_at_cafeteria");  // nothing left: no time passes either
  EXPECT_EQ(one().behavior.start_time, monday(8, 0));
  run("buy_guitar");
  EXPECT_TRUE(one().item.contains(4));
  EXPECT_EQ(one().behavior.start_time, monday(8, 1));
}

TEST_F(StateMachines, DressingPutsOnTheCleanestGarmentTheLastStoredOnATie) {
  Character& dresser = world.character_data.at(1);
  dresser.clothing[5]["a"].cleanliness = 80;
  dresser.clothing[5]["b"].cleanliness = 95;
  dresser.clothing[5]["c"].cleanliness = 60;
  run("wear_clean_socks");
  EXPECT_EQ(one().put_on.at(5), "b");
  dresser.clothing[5]["d"].cleanliness = 95;
  run("wear_clean_socks");
  EXPECT_EQ(one().put_on.at(5), "d");
  run("wear_clean_bra");
  EXPECT_FALSE(one().put_on.contains(6));
  EXPECT_EQ(one().state, STATUS_ARDER);
}

TEST_F(StateMachines, LessonsLastUntilTheirSlotEnds) {
  ScopedGameData tables{shipped_school_data()};
  Character& pupil = add(2, "1", 10);  // the first school: slot 1 runs 8:10-8:50
  pupil.behavior.start_time = monday(8, 20);
  run("attend_class", 2);
  EXPECT_EQ(pupil.state, STATUS_ATTEND_CLASS);
  EXPECT_EQ(pupil.behavior.duration, 31);
  pupil.behavior.start_time = monday(8, 55);  // between lessons
  run("attend_class", 2);
  EXPECT_EQ(pupil.behavior.duration, 0);

  Character& teacher = world.character_data.at(1);
  world.teacher_school_timetable[1] = {TeacherTimeTable{{"1"}, 0, 1, 7, 810, 850}};
  teacher.behavior.start_time = monday(8, 50);
  run("teach_a_lesson");
  EXPECT_EQ(teacher.state, STATUS_TEACHING);
  EXPECT_EQ(teacher.behavior.duration, 1);
  EXPECT_EQ(teacher.behavior.course_id, 7);
  teacher.behavior.start_time = monday(8, 50) + 86400;  // Tuesday: no slot
  run("teach_a_lesson");
  EXPECT_EQ(teacher.behavior.duration, 0);
  EXPECT_EQ(teacher.behavior.course_id, 0);
}

}  // namespace
}  // namespace velmora::test
