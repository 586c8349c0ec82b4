// The state machines, each on the smallest world that shows its rule.
#include "core/cache.h"
#include "state_machine/state_machines.h"

#include <gtest/gtest.h>

#include "behavior/planner.h"
#include "character/character_world_fixture.h"
#include "core/behavior_ids.h"
#include "support/fresh_process.h"
#include "premise/register_premises.h"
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
  FreshProcessState fresh_;
  Cache world;
  Registry registry;
  // The machines' buffers, as the engine that runs them keeps them.
  MachineScratch scratch;

  void SetUp() override {
    register_state_machines(registry);
    random_engine(world).seed(3);
    game_time(world) = monday(8, 20);
    const std::vector<std::string> paths{"1", "2", "3", "4"};
    for (const std::string& path : paths) scene_data(world)[path].scene_path = path;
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

  Character& add(int id, const std::string& scene, int age = 20) {
    Character& character = character_data(world)[id];
    character.cid = id;
    character.age = age;
    character.position = {scene};
    character.behavior.start_time = game_time(world);
    scene_data(world)[scene].character_list.insert(id);
    return character;
  }
  void run(const std::string& machine, int id = 1) { handle_state_machine(world, registry, machine, id, scratch); }
  const Character& one() { return character_data(world).at(1); }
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
  character_data(world).at(1).classroom = "1";
  run("move_to_class");
  EXPECT_EQ(one().state, STATUS_MOVE);
  EXPECT_EQ(one().behavior.behavior_id, behavior::MOVE);
  EXPECT_TRUE(one().behavior.move_target.empty());
  EXPECT_EQ(one().behavior.duration, 0);
}

// Walkers mostly name their target by its text; a nested scene's text must lead where its
// folder names do, and standing on it must read as standing on it.
TEST_F(StateMachines, AWalkToANestedSceneByItsTextTakesTheRouteOfItsPath) {
  const std::vector<std::string> paths{"1", "7", "13/0/0"};
  scene_path_edge().reset(paths);
  scene_path_edge().set(0, 2, 1, 2);  // from 1 towards the library: first to 7, two minutes
  scene_path_edge().set(1, 2, 2, 3);
  run("move_to_library");
  EXPECT_EQ(one().behavior.move_target, ScenePath{"7"});
  EXPECT_EQ(one().behavior.duration, 2);

  character_data(world).at(1).position = {"7"};
  run("move_to_library");
  EXPECT_EQ(one().behavior.move_target, (ScenePath{"13", "0", "0"}));
  EXPECT_EQ(one().behavior.duration, 3);

  character_data(world).at(1).position = {"13", "0", "0"};
  run("move_to_library");
  EXPECT_TRUE(one().behavior.move_target.empty());
  EXPECT_EQ(one().behavior.duration, 0);

  // A text that only starts like the position is another scene, with no way known to it.
  character_data(world).at(1).position = {"13", "0"};
  character_data(world).at(1).behavior.move_target = {"x"};
  run("move_to_library");
  EXPECT_EQ(one().behavior.move_target, ScenePath{"x"});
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
  no_character_scene_set(world) = {"3", "2"};
  const auto before = no_character_scene_set(world);
  for (int i = 0; i < 20; ++i) {
    run("move_to_have_character_scene");
    EXPECT_EQ(no_character_scene_set(world), before);
    EXPECT_EQ(character_data(world).at(1).state, STATUS_MOVE);
  }
  run("move_to_no_man_scene");  // the set's first member, every time
  EXPECT_EQ(no_character_scene_set(world), before);
}

TEST_F(StateMachines, PartnersComeFromTheSceneAndTheRightRelations) {
  run("chat_rand_character");
  EXPECT_EQ(one().state, STATUS_ARDER);  // alone
  add(2, "1");
  add(3, "2");
  Character& dead = add(4, "1");
  dead.dead = 1;
  run("chat_like_character");
  EXPECT_EQ(one().state, STATUS_ARDER);  // no acquaintance here
  character_data(world).at(1).social_contact[7].insert(3);  // liked, but elsewhere
  run("chat_like_character");
  EXPECT_EQ(one().state, STATUS_ARDER);
  character_data(world).at(1).social_contact[5].insert(2);  // a stranger
  character_data(world).at(1).social_contact[4].insert(2);  // or one it is discontent with
  run("chat_like_character");
  EXPECT_EQ(one().state, STATUS_ARDER);
  character_data(world).at(1).social_contact[4].erase(2);
  character_data(world).at(1).social_contact[5].erase(2);
  character_data(world).at(1).social_contact[6].insert(2);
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

// In the slice loop the machines know who is gone and draw partners by place in the scene's
// list; outside it they read every occupant. Both must draw the same partner from the same
// engine, whatever the crowd holds: the dead, ids without a record, the drawer itself in the
// middle, relations elsewhere, a death noted during the slice.
TEST_F(StateMachines, PartnersDrawnByPlaceAreThoseTheOccupantsGive) {
  for (int id = 2; id <= 13; ++id) add(id, id == 9 ? "2" : "1");
  scene_data(world)["1"].character_list.erase(1);
  scene_data(world)["1"].character_list.insert(1);  // the drawer among the others, not first
  for (int id = 14; id <= 16; ++id) add(id, "1");
  character_data(world).at(4).dead = 1;
  character_data(world).at(11).dead = 1;
  scene_data(world)["1"].character_list.insert(99);  // listed, but nobody's record
  Character& me = character_data(world).at(1);
  me.social_contact[7] = {3, 4, 9, 12, 16};  // liked: one dead, one elsewhere
  me.social_contact[9] = {5};
  me.social_contact[2] = {6, 11, 14};  // disliked
  me.social_contact[1] = {6};          // and once more, a level lower

  const char* machines[] = {"chat_rand_character", "chat_like_character", "abuse_to_dislike_target_in_scene"};
  for (const char* machine : machines) {
    SCOPED_TRACE(machine);
    for (bool death_noted : {false, true}) {
      auto draws = [&](bool known) {
        Cache copy = world;
        if (death_noted) character_data(copy).at(7).dead = 1;
        MachineScratch own;
        if (known) {
          know_who_is_gone(world, own);  // before the death, which the loop then adds
          if (death_noted) own.gone.push_back(7);
        }
        random_engine(copy).seed(11);
        std::vector<int> partners;
        for (int i = 0; i < 200; ++i) {
          character_data(copy).at(1).state = STATUS_ARDER;
          handle_state_machine(copy, registry, machine, 1, own);
          partners.push_back(character_data(copy).at(1).target_character_id);
        }
        return partners;
      };
      const std::vector<int> read = draws(false);
      EXPECT_EQ(draws(true), read);
      for (int partner : read) {
        EXPECT_NE(partner, 4);
        EXPECT_NE(partner, 9);
        EXPECT_NE(partner, 11);
        EXPECT_NE(partner, 99);
        if (death_noted) {
          EXPECT_NE(partner, 7);
        }
      }
    }
  }
}

TEST_F(StateMachines, ADrinkIsPreferredAndFoodWillDo) {
  Food soup;
  soup.eat = true;
  soup.feel = {{27, 30}, {28, 10}};
  Character& thirsty = character_data(world).at(1);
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
  restaurant_data(world)[TextOrNumber{3LL}]["b1"] = bread;
  run("buy_rand_food_at_cafeteria");
  EXPECT_TRUE(one().food_bag.contains("b1"));
  EXPECT_TRUE(restaurant_data(world).at(TextOrNumber{3LL}).empty());
  EXPECT_EQ(one().behavior.start_time, game_time(world));  // already caught up: no minute taken

  character_data(world).at(1).behavior.start_time = monday(8, 0);
  run("buy_rand_food_at_cafeteria");  // nothing left: no time passes either
  EXPECT_EQ(one().behavior.start_time, monday(8, 0));
  run("buy_guitar");
  EXPECT_TRUE(one().item.contains(4));
  EXPECT_EQ(one().behavior.start_time, monday(8, 1));
}

TEST_F(StateMachines, DressingPutsOnTheCleanestGarmentTheLastStoredOnATie) {
  Character& dresser = character_data(world).at(1);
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

// A goal's condition and the machine it starts read the same relation groups: whenever the
// condition finds someone liked (disliked) here, the machine finds that one as a partner.
TEST_F(StateMachines, TheGoalsConditionAndItsMachineAgreeOnWhoCounts) {
  register_premises(registry);
  add(2, "1");
  const std::pair<const char*, const char*> goals[] = {
      {"have_like_target_in_scene", "chat_like_character"},
      {"have_dislike_target_in_scene", "abuse_to_dislike_target_in_scene"},
  };
  for (int level = 0; level <= 10; ++level)
    for (const auto& [premise, machine] : goals) {
      SCOPED_TRACE(std::string(premise) + " at level " + std::to_string(level));
      Character& me = character_data(world).at(1);
      me.social_contact.clear();
      me.social_contact[level].insert(2);
      me.social_contact_data[2] = level;
      me.state = STATUS_ARDER;
      me.target_character_id = 0;
      const bool met = registry.handle_premise(premise, world, 1) > 0;
      run(machine);
      EXPECT_EQ(one().state != STATUS_ARDER, met);
      EXPECT_EQ(one().target_character_id == 2, met);
    }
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

  Character& teacher = character_data(world).at(1);
  teacher_school_timetable(world)[1] = {TeacherTimeTable{{"1"}, 0, 1, 7, 810, 850}};
  teacher.behavior.start_time = monday(8, 50);
  run("teach_a_lesson");
  EXPECT_EQ(teacher.state, STATUS_TEACHING);
  EXPECT_EQ(teacher.behavior.duration, 1);
  EXPECT_EQ(teacher.behavior.course_id, 7);
  EXPECT_EQ(teacher.classroom, "") << "the lesson's room is the slot's, not the teacher's own";
  teacher.behavior.start_time = monday(8, 50) + 86400;  // Tuesday: no slot
  run("teach_a_lesson");
  EXPECT_EQ(teacher.behavior.duration, 0);
  EXPECT_EQ(teacher.behavior.course_id, 0);
}

// A pupil learns the course its class timetable gives the lesson, as the player does and as
// the teacher in front of the class teaches; only the morning reading draws one of the grade.
TEST_F(StateMachines, PupilsLearnTheCourseOfTheirTimetablesLesson) {
  ScopedGameData tables{shipped_school_data()};
  struct Case {
    int age, school, grade, course;
  };
  const Case cases[] = {{10, 0, 3, 4}, {14, 1, 1, 7}, {17, 2, 1, 11}};
  int id = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    course_time_table_data(world)[c.school][c.grade][0][3] = c.course;  // Monday's third lesson
    Character& pupil = add(id, "1", c.age);
    for (int draw = 0; draw < 5; ++draw) {
      pupil.behavior.start_time = monday(10, 10);  // the third lesson of every school
      run("attend_class", id);
      EXPECT_EQ(pupil.behavior.course_id, c.course);
      EXPECT_GT(pupil.behavior.duration, 0);
    }
    pupil.behavior.start_time = monday(7, 30);  // the morning reading of every school
    run("attend_class", id);
    const auto& grade_courses = game_data().config_school_phase_course_data.at(c.school).at(c.grade);
    EXPECT_TRUE(grade_courses.contains(pupil.behavior.course_id));
    ++id;
  }
}

TEST_F(StateMachines, SleepLastsUntilTheMorning) {
  struct Case {
    int hour, minute, minutes;
  };
  for (const Case& c : {Case{22, 0, 480}, Case{23, 45, 375}, Case{2, 30, 210}, Case{20, 0, 600}, Case{17, 0, 600},
                        Case{5, 50, 30}}) {
    character_data(world).at(1).behavior.start_time = monday(c.hour, c.minute);
    run("sleep_until_morning");
    EXPECT_EQ(one().state, STATUS_SLEEP);
    EXPECT_EQ(one().behavior.duration, c.minutes) << c.hour << ":" << c.minute;
  }
}

TEST_F(StateMachines, TheCounterServesPortionsAndTheKitchenRestocks) {
  ShippedTables tables;  // a delivery is a food of the food table
  for (int id = 2; id <= 10; ++id) add(id, "2");  // ten characters: a delivery weighs 1,000
  Food rice;
  rice.id = 53LL;
  rice.eat = true;
  rice.weight = 1000;
  rice.feel = {{27, 1300}};
  restaurant_data(world)[TextOrNumber{53LL}]["r"] = rice;
  run("buy_meal_at_cafeteria");
  ASSERT_EQ(one().food_bag.size(), 1u);
  EXPECT_DOUBLE_EQ(one().food_bag.begin()->second.weight, 400);
  EXPECT_DOUBLE_EQ(one().food_bag.begin()->second.feel.at(27), 520);
  EXPECT_DOUBLE_EQ(restaurant_data(world).at(TextOrNumber{53LL}).at("r").weight, 600);
  run("buy_meal_at_cafeteria", 2);
  // 200 left is less than a portion: a fresh delivery takes the item's place.
  EXPECT_DOUBLE_EQ(restaurant_data(world).at(TextOrNumber{53LL}).at("r").weight, 1000);
  // The catalogue's own machine buys at the same counter: a portion, never the whole stock.
  run("buy_rand_food_at_cafeteria", 5);
  ASSERT_EQ(character_data(world).at(5).food_bag.size(), 1u);
  EXPECT_DOUBLE_EQ(character_data(world).at(5).food_bag.begin()->second.weight, 400);
  EXPECT_DOUBLE_EQ(restaurant_data(world).at(TextOrNumber{53LL}).at("r").weight, 600);

  Food dish;  // a cooked dish is sold whole
  dish.eat = true;
  dish.recipe = 2;
  dish.weight = 900;
  dish.feel = {{27, 500}};
  restaurant_data(world).clear();
  restaurant_data(world)[TextOrNumber{std::string("2")}]["d"] = dish;
  run("buy_meal_at_cafeteria", 3);
  EXPECT_TRUE(character_data(world).at(3).food_bag.contains("d"));
  EXPECT_TRUE(restaurant_data(world).begin()->second.empty());

  Food beer;  // drinks: a pupil is never served anything that makes drunk
  beer.id = 46LL;
  beer.eat = true;
  beer.liquid = true;
  beer.weight = 5000;
  beer.feel = {{28, 100}, {26, 2}};
  restaurant_data(world)[TextOrNumber{46LL}]["beer"] = beer;
  Character& pupil = add(11, "2", 12);
  for (const char* machine : {"buy_drink_at_cafeteria", "buy_rand_drinks_at_cafeteria", "buy_rand_food_at_cafeteria"}) {
    run(machine, 11);
    EXPECT_TRUE(pupil.food_bag.empty()) << machine;
  }
  run("buy_drink_at_cafeteria", 4);
  EXPECT_EQ(character_data(world).at(4).food_bag.size(), 1u);
  run("buy_rand_drinks_at_cafeteria", 6);
  ASSERT_EQ(character_data(world).at(6).food_bag.size(), 1u);
  EXPECT_DOUBLE_EQ(character_data(world).at(6).food_bag.begin()->second.weight, 400);
  EXPECT_DOUBLE_EQ(restaurant_data(world).at(TextOrNumber{46LL}).at("beer").weight, 5000 - 800);
}

TEST_F(StateMachines, PublicWalksNeverEndInABedroom) {
  place_data().clear();
  place_data()["MaleDormitory"] = {"2"};
  place_data()["FemaleDormitory"] = {"4"};
  place_data()["Square"] = {"3", "1"};
  for (int i = 0; i < 30; ++i) {
    character_data(world).at(1).behavior = Behavior{};
    character_data(world).at(1).behavior.start_time = game_time(world);
    run("move_to_rand_public_scene");
    EXPECT_EQ(one().state, STATUS_MOVE);
    EXPECT_EQ(one().behavior.move_target, ScenePath{"3"});  // not a bedroom, not where it stands
  }
}

TEST_F(StateMachines, TeachersWalkToTheirLessonAndWaitForTheBell) {
  // Monday: a lesson at 8:30 in scene 3 and one at 10:00 in scene 4.
  teacher_school_timetable(world)[1] = {TeacherTimeTable{{"4"}, 0, 3, 7, 1000, 1040},
                                       TeacherTimeTable{{"3"}, 0, 1, 7, 830, 910}};
  run("move_to_teaching_classroom");  // 8:20: the 8:30 lesson is next
  EXPECT_EQ(one().behavior.move_target, ScenePath{"3"});
  character_data(world).at(1).behavior.start_time = monday(9, 0);  // during it: still that room
  run("move_to_teaching_classroom");
  EXPECT_EQ(one().behavior.move_target, ScenePath{"3"});
  character_data(world).at(1).behavior.start_time = monday(9, 15);
  run("move_to_teaching_classroom");
  EXPECT_EQ(one().behavior.move_target, ScenePath{"4"});

  character_data(world).at(1).behavior.start_time = monday(8, 20);
  run("wait_for_lesson");
  EXPECT_EQ(one().state, STATUS_REST);
  EXPECT_EQ(one().behavior.duration, 10);
  character_data(world).at(1).behavior.start_time = monday(9, 15);  // 45 minutes: at most half an hour
  run("wait_for_lesson");
  EXPECT_EQ(one().behavior.duration, 30);
  character_data(world).at(1).state = STATUS_ARDER;
  character_data(world).at(1).behavior = Behavior{};
  character_data(world).at(1).behavior.start_time = monday(10, 50);  // nothing more today
  run("wait_for_lesson");
  EXPECT_EQ(one().state, STATUS_ARDER);
}

TEST_F(StateMachines, EatingFromTheBagNamesTheFoodInHand) {
  ScopedGameData tables{shipped_school_data()};
  Food bread;
  bread.id = 48LL;
  bread.eat = true;
  bread.quality = 3;
  bread.feel = {{27, 120}};
  character_data(world).at(1).food_bag["b"] = bread;
  character_data(world).at(1).behavior.food_name = "yesterday's";
  run("eat_from_bag");
  EXPECT_EQ(one().state, STATUS_EAT);
  EXPECT_EQ(one().behavior.food_quality, 3);
  EXPECT_NE(one().behavior.food_name, "yesterday's");
  run("drink_from_bag");  // bread quenches nothing: no drink
  EXPECT_EQ(one().behavior.eat_food->id, TextOrNumber{48LL});
}

}  // namespace
}  // namespace velmora::test
