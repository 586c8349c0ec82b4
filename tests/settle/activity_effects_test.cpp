#include <gtest/gtest.h>

#include "core/behavior_ids.h"
#include "core/cache.h"
#include "core/character_target.h"
#include "settle/settle_fixture.h"
#include "support/display_capture.h"

namespace velmora::test {
namespace {

using ActivityEffects = SettleTest;

Food food_in_hand(const std::string& uid, double weight, OrderedMap<int, double> feel) {
  Food food;
  food.id = 1LL;
  food.uid = uid;
  food.weight = weight;
  food.quality = 3;
  food.feel = std::move(feel);
  return food;
}

TEST_F(ActivityEffects, EatingTakesABiteOfAtMostAHundred) {
  struct Case {
    const char* name;
    double weight, hunger_feel, hunger_before;
    double hunger_after, recorded, left;  // left: weight in hand and in the bag; 0: gone from the bag
  };
  const Case cases[] = {
      {"a bite of a large dish", 250, 400, 10, 8.4, -1.6, 150},
      {"the last of a small dish", 80, 400, 10, 6, -4, 0},
      {"hunger stops at 0, the record shows the whole relief", 100, 300, 1, 0, -3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    actor().status[27] = c.hunger_before;
    const Food food = food_in_hand("f1", c.weight, {{27, c.hunger_feel}});
    actor().food_bag.clear();
    actor().food_bag["f1"] = food;
    actor().behavior.eat_food = food;
    const CharacterStatusChange change = run("eat_food", 5);
    EXPECT_NEAR(actor().status[27], c.hunger_after, 1e-9);
    EXPECT_NEAR(change.status.at(27), c.recorded, 1e-9);
    EXPECT_NEAR(actor().behavior.eat_food->weight, c.left, 1e-9);
    if (c.left > 0) {
      ASSERT_TRUE(actor().food_bag.contains("f1"));
      EXPECT_NEAR(actor().food_bag.at("f1").weight, c.left, 1e-9);
      // What is left carries what the bite did not.
      EXPECT_NEAR(actor().food_bag.at("f1").feel.at(27), c.hunger_feel * c.left / c.weight, 1e-9);
    } else {
      EXPECT_FALSE(actor().food_bag.contains("f1"));
    }
    EXPECT_EQ(actor().behavior.food_name, "米饭");
    EXPECT_EQ(actor().behavior.food_quality, 3);
  }
}

TEST_F(ActivityEffects, EatingAddsOtherFeelingsAsTheyAre) {
  actor().status[8] = 5;
  actor().behavior.eat_food = food_in_hand("f2", 100, {{8, 7}, {28, 50}});
  const CharacterStatusChange change = run("eat_food", 5);
  EXPECT_NEAR(actor().status[8], 12, 1e-9);
  EXPECT_NEAR(change.status.at(8), 7, 1e-9);
  EXPECT_NEAR(actor().status[28], 0, 1e-9);
  EXPECT_NEAR(change.status.at(28), -0.5, 1e-9);
  // Nothing in hand, nothing eaten.
  actor().behavior.eat_food.reset();
  EXPECT_TRUE(empty_change(run("eat_food", 5)));
}

TEST_F(ActivityEffects, ArrivingMovesTheActorAndLeavesThoseBusyWithItBehind) {
  character_data(world)[3] = crafted_character(3, "旁人");
  place(3, kHall);
  character(3).target_character_id = kActor;
  actor().behavior.move_target = {"school", "garden"};
  run("move_to_target_scene", 10);
  EXPECT_EQ(actor().position, (ScenePath{"school", "garden"}));
  EXPECT_TRUE(scene_data(world)[kGarden].character_list.contains(kActor));
  EXPECT_FALSE(scene_data(world)[kHall].character_list.contains(kActor));
  EXPECT_EQ(actor().behavior.move_src, (ScenePath{"school", "hall"}));
  EXPECT_EQ(character(3).target_character_id, 0);
  EXPECT_EQ(target().target_character_id, 0);
  EXPECT_EQ(player().target_character_id, 0);  // the player too has lost its partner
}

// Who is busy with the walker is looked up from the walker's side; targets that change after
// that lookup was first made must still be found, and only those of the scene it leaves.
TEST_F(ActivityEffects, WalkingOnLeavesBehindThoseBusyWithItNowAndHereOnly) {
  for (int id : {3, 4, 5}) character_data(world)[id] = crafted_character(id, "旁人" + std::to_string(id));
  actor().behavior.move_target = {"school", "garden"};
  run("move_to_target_scene", 10);  // the first walk: the lookup now exists
  place(3, kGarden);
  place(4, kHall);
  place(5, kGarden);
  set_target_character(world, 3, kActor);  // busy with it, beside it
  set_target_character(world, 4, kActor);  // busy with it from the other scene
  set_target_character(world, 5, kActor);
  set_target_character(world, 5, 5);  // ... and busy with nobody since
  const Cache before = world;
  actor().behavior.move_target = {"school", "hall"};
  run("move_to_target_scene", 10);
  EXPECT_EQ(character(3).target_character_id, 0);
  EXPECT_EQ(character(4).target_character_id, kActor);
  EXPECT_EQ(character(5).target_character_id, 5);
  // A copy of the world keeps its own lookup: the walk above left it untouched.
  world = before;
  actor().behavior.move_target = {"school", "hall"};
  run("move_to_target_scene", 10);
  EXPECT_EQ(character(3).target_character_id, 0);
}

Behavior busy(long long start_time, int duration, int behavior_id) {
  Behavior behavior;
  behavior.start_time = start_time;
  behavior.duration = duration;
  behavior.behavior_id = behavior_id;
  return behavior;
}

TEST_F(ActivityEffects, InterruptingResetsABusyTargetThatStartedFirst) {
  drain_display();
  actor().behavior.start_time = kNow - 600;
  target().behavior = busy(kNow - 1200, 30, 5);
  target().state = 5;
  run("interrupt_target_activity", 10);
  EXPECT_EQ(target().behavior.behavior_id, 0);
  EXPECT_EQ(target().behavior.duration, 0);
  EXPECT_EQ(target().behavior.start_time, kNow - 600);
  EXPECT_EQ(target().state, 0);
  // The player does not see what two other characters do.
  EXPECT_EQ(drain_display().text, "");

  // The player interrupting its partner reads what stopped.
  player().target_character_id = kTarget;
  player().behavior.start_time = kNow - 600;
  target().behavior = busy(kNow - 1200, 30, 5);
  target().state = 5;
  run("interrupt_target_activity", 10, kPlayerCharacterId);
  EXPECT_EQ(target().state, 0);
  EXPECT_EQ(drain_display().text, "\n小周停止了闲聊\n");

  struct Case {
    const char* name;
    Behavior behavior;
    int state;
    int add_time;
  };
  const Case unchanged[] = {
      {"idle target", busy(kNow - 1200, 0, 0), 0, 10},
      {"started after the actor", busy(kNow - 300, 30, 5), 5, 10},
      {"no minutes", busy(kNow - 1200, 30, 5), 5, 0},
      {"dead target", busy(kNow - 1200, 30, 5), 13, 10},
  };
  for (const Case& c : unchanged) {
    SCOPED_TRACE(c.name);
    target().behavior = c.behavior;
    target().state = c.state;
    run("interrupt_target_activity", c.add_time);
    EXPECT_EQ(target().behavior.start_time, c.behavior.start_time);
    EXPECT_EQ(target().behavior.behavior_id, c.behavior.behavior_id);
    EXPECT_EQ(target().state, c.state);
  }
}

TEST_F(ActivityEffects, FollowingNeedsAPartnerInTheSameScene) {
  run("target_follow_self", 0);
  EXPECT_EQ(target().follow, kActor);
  run("un_follow", 0, kTarget);
  EXPECT_EQ(target().follow, -1);

  place(kTarget, kGarden);
  run("target_follow_self", 10);
  EXPECT_EQ(target().follow, -1);

  // Target id 0 is nobody to be followed by, even though it names the player.
  actor().target_character_id = kPlayerCharacterId;
  run("target_follow_self", 10);
  EXPECT_EQ(player().follow, -1);
}

TEST_F(ActivityEffects, DressingPutsOnTheCleanestGarmentOfTheType) {
  auto garment = [](const std::string& uid, double cleanliness) {
    Clothing clothing;
    clothing.uid = uid;
    clothing.tem_id = 1;
    clothing.wear = 5;
    clothing.cleanliness = cleanliness;
    return clothing;
  };
  actor().clothing[5]["a"] = garment("a", 80);
  actor().clothing[5]["b"] = garment("b", 95);
  actor().clothing[5]["c"] = garment("c", 60);
  CharacterStatusChange change = run("wear_socks", 0);
  EXPECT_EQ(actor().put_on[5], "b");
  EXPECT_EQ(change.wear.at(5).uid, "b");

  // Among equally clean ones, the last in the wardrobe.
  actor().clothing[5]["d"] = garment("d", 95);
  run("wear_socks", 3);
  EXPECT_EQ(actor().put_on[5], "d");

  // Nothing of that type: nothing changes.
  change = run("wear_bra", 3);
  EXPECT_FALSE(actor().put_on.contains(6));
  EXPECT_TRUE(empty_change(change));
}

}  // namespace
}  // namespace velmora::test
