// Many seeded settlements of random effect lists among a few characters, the clock moving on
// between them: every value stays finite and within its bounds, and the relation sets stay
// the inverse of the relation levels.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "settle/register_settle_effects.h"
#include "settle/settle_behavior.h"
#include "settle/settle_fixture.h"
#include "settle/status_effects.h"
#include "support/display_capture.h"

namespace velmora::test {
namespace {

// Ids run from 0 to 5, so the player, id 0, takes part like the others.
constexpr int kPeople = 6;

// An ASSERT leaves only this function, so a caller that wants to stop at the first bad value has
// to check for fatal failures itself.
void expect_sound(const Cache& world) {
  for (const auto& [id, c] : character_data(world)) {
    SCOPED_TRACE("character " + std::to_string(id));
    ASSERT_TRUE(std::isfinite(c.hit_point) && std::isfinite(c.mana_point));
    ASSERT_GE(c.hit_point, 0);
    ASSERT_LE(c.hit_point, c.hit_point_max);
    ASSERT_GE(c.mana_point, 0);
    ASSERT_LE(c.mana_point, c.mana_point_max);
    for (const auto& [status, value] : c.status) {
      ASSERT_TRUE(std::isfinite(value)) << status;
      ASSERT_GE(value, 0) << status;
      ASSERT_LE(value, kStatusCeiling) << status;
    }
    // Skills have a lower bound but no ceiling here; favorability, below, may even be negative and
    // need only be finite.
    for (const auto* skills : {&c.knowledge, &c.language})
      for (const auto& [skill, value] : *skills) ASSERT_TRUE(std::isfinite(value) && value >= 0) << skill;
    for (const auto& [other, value] : c.favorability) ASSERT_TRUE(std::isfinite(value)) << other;
    // First half of the inverse check: a level of 7 for character 2 needs 2 in the set of level 7.
    for (const auto& [other, level] : c.social_contact_data) {
      ASSERT_GE(level, 0);
      ASSERT_LE(level, 10);
      ASSERT_TRUE(c.social_contact.contains(level) && c.social_contact.at(level).contains(other)) << other;
    }
    // Second half: a member left behind in an old level's set passes the loop above and is caught
    // here. at() throws if the member has no level at all, which also fails the test.
    for (const auto& [level, members] : c.social_contact)
      for (int other : members) ASSERT_EQ(c.social_contact_data.at(other), level) << other;
  }
}

TEST(SettleSoak, RandomSettlementsKeepEveryValueFiniteAndInBounds) {
  // The fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937 random(20261215);
  // Both ends are inclusive, hence the size minus one wherever an index is drawn.
  auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

  Registry probe;
  register_settle_effects(probe);
  // Feelings are a dozen ids among hundreds: every other event gets one, so relations form.
  std::vector<std::string> ids, feelings;
  for (const auto& [id, effect] : probe.settle_behavior_effect_data)
    (id.ends_with("_favorability") ? feelings : ids).push_back(id);
  GameData tables = settle_tables();
  for (int e = 0; e < 40; ++e) {
    IdList settle;
    // The count is drawn once, when the loop starts; the same id may come up twice in one event.
    for (int k = draw(1, 5); k > 0; --k) settle.push_back(ids[draw(0, static_cast<int>(ids.size()) - 1)]);
    if (e % 2 == 0) settle.push_back(feelings[draw(0, static_cast<int>(feelings.size()) - 1)]);
    const std::string uid = "random_" + std::to_string(e);
    tables.config_event[uid] = {uid, "", 5, 0, "", {}, settle};
  }
  // The tables are moved away here, so every event must already be in them.
  ScopedGameData installed(std::move(tables));

  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  for (const char* scene : {kHall, kGarden}) scene_data(world)[scene].scene_path = scene;
  for (int id = 0; id < kPeople; ++id) {
    Character c = crafted_character(id, "角色" + std::to_string(id));
    for (int nature = 0; nature < 18; ++nature) c.nature[nature] = draw(0, 100);
    // Gives factors from 0.00 to 2.00, such as 137 / 100.0 = 1.37; an integer division would leave
    // only 0, 1 and 2.
    for (int skill = 0; skill < 63; ++skill) c.knowledge_interest[skill] = draw(0, 200) / 100.0;
    for (int skill = 0; skill < 12; ++skill) c.language_interest[skill] = draw(0, 200) / 100.0;
    c.position = {"school", "hall"};
    c.classroom = kHall;
    c.behavior.course_id = kCourse;
    scene_data(world)[kHall].character_list.insert(id);
    character_data(world)[id] = c;
  }
  classroom_students_data(world)[kHall] = {1, 2, 3};

  long long now = kNow;
  for (int round = 0; round < 4000; ++round) {
    const int actor_id = draw(0, kPeople - 1);
    Character& actor = character_data(world)[actor_id];
    // The draw can hit the actor itself, so settlements with oneself as the target are covered
    // too.
    actor.target_character_id = draw(0, kPeople - 1);
    const int minutes = draw(0, 180);
    // With 90 minutes drawn, the behaviour began 5,400 seconds before now; with 0 it has lasted no
    // time.
    actor.behavior.start_time = now - minutes * 60LL;
    actor.behavior.move_target = draw(0, 1) ? ScenePath{"school", "garden"} : ScenePath{"school", "hall"};
    if (draw(0, 3) == 0) {
      Food food;
      food.id = 1LL;
      food.uid = "food" + std::to_string(round);
      food.weight = draw(0, 300);
      // The ranges reach below zero so that food which lowers a value is settled as well. The
      // casts are needed because braces refuse to narrow an int to a double.
      food.feel = {{27, static_cast<double>(draw(-100, 2000))}, {8, static_cast<double>(draw(-50, 500))}};
      actor.behavior.eat_food = food;
    }
    handle_settle_behavior(world, probe, actor_id, now, "random_" + std::to_string(draw(0, 39)));
    // The step can be 0, so two settlements may share one moment.
    now += draw(0, 3 * 3600);
    if (round % 100 == 0) {
      drain_display();
      ASSERT_NO_FATAL_FAILURE(expect_sound(world)) << "round " << round;
    }
  }
  // The last check in the loop falls on round 3900; this one covers the 99 rounds after it.
  expect_sound(world);
  drain_display();
}

}  // namespace
}  // namespace velmora::test
