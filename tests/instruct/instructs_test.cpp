// The player's instructions: the registry they fill, the autosave request before each one, and
// what each kind of instruction does to the player and the world, on hand-made worlds over the
// shipped tables.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "app/registration.h"
#include "character/body_model.h"
#include "character/character_world_fixture.h"
#include "core/autosave_queue.h"
#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "instruct/instruct_ids.h"
#include "instruct/instructs.h"
#include "premise/register_premises.h"
#include "support/display_capture.h"
#include "support/fresh_process.h"
#include "world/calendar.h"
#include "world/school_timetable.h"

namespace velmora::test {
namespace {

using namespace instruct;

// Runs instructions by number through a registry filled by register_instructs and checks what they
// leave behind in the player's record, the open panel, the clock, the display and the autosave
// queue. The fixture replaces the services above the instructions with lambdas that record the
// calls, so a test can tell which screen was asked for and how many minutes were spent. The
// advance recorder moves the clock and nothing else in the world. The autosave queue and the
// display text outlive a single call, so tests drain them before the step they want to look at.
std::vector<int> drain_autosave() {
  std::vector<int> ids;
  while (auto id = autosave_queue().try_get()) ids.push_back(*id);
  return ids;
}

// A world of the player (a pupil of 14, in the middle school) and character 1, with the
// instruction set registered over recorders for what lies above it.
class Instructs : public testing::Test {
 protected:
  void SetUp() override {
    window_input(cache()).wframe_mouse.w_frame_skip_wait_mouse = 1;  // waits return at once
    InstructServices services;
    services.show_character_info = [this](Cache&, int id) { shown_info.push_back(id); };
    services.save_list = [this](Cache&) { ++save_lists; };
    // Takes the place of the world loop: it notes the minutes and moves game_time, which counts
    // seconds, so 10 minutes add 600. No other character acts here, which keeps the results to the
    // instruction alone.
    services.advance = [this](Cache& w, int minutes) {
      advanced.push_back(minutes);
      game_time(w) += 60LL * minutes;
    };
    register_instructs(registry, services);
    game_time(world) = from_civil_time(2007, 5, 14, 8, 0);  // a Monday
    // Both records first: adding one may move the other.
    character_data(world)[0];
    character_data(world)[1];
    Character& me = character_data(world).at(0);
    me.age = 14;
    me.hit_point_max = me.mana_point_max = 100;
    me.target_character_id = 1;
    Character& other = character_data(world).at(1);
    other.cid = 1;
    other.age = 15;
    drain_autosave();
    drain_display();
  }
  // Looks the record up anew at each call, so it stays right even if adding a character has moved
  // the records.
  Character& player() { return character_data(world).at(0); }
  void run(int id) { handle_instruct(registry, world, id); }

  // The order of these members matters: they are built from top to bottom, so the process state
  // and the tables are in place before make_world runs, and world is bound after owned_world
  // exists.
  FreshProcessState fresh_;
  ShippedTables tables;
  Registry registry;
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  std::vector<int> shown_info;
  int save_lists = 0;
  std::vector<int> advanced;
};

TEST(InstructRegistration, WithoutAWayToAdvanceTheWorldNothingIsRegistered) {
  Registry registry;
  // The empty services lack advance, and the check comes before the first registration, so a
  // refused call leaves no handler behind.
  EXPECT_THROW(register_instructs(registry, {}), std::invalid_argument);
  EXPECT_TRUE(registry.handle_instruct_data.empty());
}

TEST_F(Instructs, EveryInstructionIsRegisteredUnderItsOwnNumberAndOneType) {
  std::set<int> typed;
  for (const auto& [type, ids] : registry.instruct_type_data)
    for (int id : ids) EXPECT_TRUE(typed.insert(id).second) << id << " is in two types";
  for (int id = 0; id < kInstructCount; ++id) {
    EXPECT_TRUE(registry.handle_instruct_data.contains(id)) << id;
    EXPECT_TRUE(registry.instruct_premise_data.contains(id)) << id;
    EXPECT_FALSE(registry.handle_instruct_name_data.at(id).empty()) << id;
    EXPECT_TRUE(typed.contains(id)) << id;
  }
  // The loop has found 0 to kInstructCount - 1, and the equal size rules out further handlers
  // outside that range.
  EXPECT_EQ(registry.handle_instruct_data.size(), static_cast<std::size_t>(kInstructCount));
  EXPECT_TRUE(registry.instruct_type_data.contains(instruct_type::DIALOGUE));
  EXPECT_FALSE(registry.instruct_type_data.contains(instruct_type::PLAY));
  EXPECT_FALSE(registry.instruct_type_data.contains(instruct_type::BATTLE));
}

TEST_F(Instructs, EveryPremiseAnInstructionNamesIsACatalogueCondition) {
  register_premises(registry);
  for (const auto& [id, premises] : registry.instruct_premise_data)
    for (const std::string& premise : premises)
      EXPECT_TRUE(registry.handle_premise_data.contains(premise)) << "instruction " << id << ": " << premise;
}

TEST_F(Instructs, EveryInstructionAsksForTheAutosaveBeforeItRuns) {
  std::vector<int> seen_at_run;
  // The probe empties the queue from inside its own handler. It finds MOVE, left from the run
  // before, and 90, which shows that the request is queued ahead of the handler; 99 comes later
  // and stays for the last drain.
  registry.add_instruct(90, instruct_type::SYSTEM, "probe", {}, [&](Cache&) {
    seen_at_run = drain_autosave();
  });
  run(MOVE);
  run(90);
  run(99);  // nobody registered it: nothing runs, the request is still made
  EXPECT_EQ(seen_at_run, (std::vector<int>{MOVE, 90}));
  EXPECT_EQ(drain_autosave(), std::vector<int>{99});
  EXPECT_EQ(now_panel_id(world), SEE_MAP);
}

TEST_F(Instructs, TimedInstructionsGiveThePlayerTheirBehaviourAndAdvanceTheWorld) {
  struct Case {
    int id;
    int behavior;
    int minutes;
  };
  const Case cases[] = {
      {CHAT, behavior::CHAT, 10},           {ABUSE, behavior::ABUSE, 10},
      {WEAR, behavior::WEAR, 2},            {SINGING, behavior::SINGING, 5},
      {DANCE, behavior::DANCE, 5},          {PLAY_PIANO, behavior::PLAY_PIANO, 30},
      {PLAY_GUITAR, behavior::PLAY_GUITAR, 10}, {REST, behavior::REST, 10},
      {SELF_STUDY, behavior::SELF_STUDY, 10},
  };
  for (const Case& c : cases) {
    advanced.clear();
    // Taken before the run because the advance recorder moves the clock, while start_time must
    // hold the moment the behaviour began.
    const long long before = game_time(world);
    run(c.id);
    const Behavior& behavior = player().behavior;
    EXPECT_EQ(behavior.start_time, before) << c.id;
    EXPECT_EQ(behavior.duration, c.minutes) << c.id;
    EXPECT_EQ(behavior.behavior_id, c.behavior) << c.id;
    EXPECT_EQ(player().state, c.behavior) << c.id;
    EXPECT_EQ(advanced, std::vector<int>{c.minutes}) << c.id;
  }
  // Self-study picks a course of the pupil's own grade.
  const SchoolPhase grade = get_character_school_phase(world, 0);
  // SELF_STUDY has to stay last in cases: the course checked here is the one left in the behaviour
  // by the final run.
  const auto& courses = game_data().config_school_phase_course_data.at(grade.school).at(grade.phase);
  EXPECT_TRUE(courses.contains(player().behavior.course_id)) << player().behavior.course_id;
}

TEST_F(Instructs, ScreenInstructionsSwitchThePanelWithoutTime) {
  const std::pair<int, int> cases[] = {
      {EAT, FOOD_BAG},           {MOVE, SEE_MAP},
      {BUY_ITEM, ITEM_SHOP},     {BUY_FOOD, FOOD_SHOP},
      {BUY_CLOTHING, CLOTHING_SHOP}, {VIEW_THE_SCHOOL_TIMETABLE, VIEW_SCHOOL_TIMETABLE},
      {instruct::VIEW_CHARACTER_STATUS_LIST, Panel::VIEW_CHARACTER_STATUS_LIST},
  };
  for (const auto& [id, panel] : cases) {
    now_panel_id(world) = IN_SCENE;
    run(id);
    EXPECT_EQ(now_panel_id(world), panel) << id;
  }
  EXPECT_TRUE(advanced.empty());
}

TEST_F(Instructs, AttendingAClassLastsUntilTheLessonEnds) {
  // Middle school, first lesson 08:00-08:45; the class timetable holds course 3 then.
  const SchoolPhase grade = get_character_school_phase(world, 0);
  ASSERT_EQ(grade.school, 1);
  // The last two indexes are the weekday, with Monday as 0, and the lesson's number in the day, so
  // this is Monday's first lesson.
  course_time_table_data(world)[grade.school][grade.phase][0][1] = 3;

  run(ATTEND_CLASS);
  // From 08:00 to 08:45 is 45 minutes, and one more puts the clock past the end of the slot; 08:35
  // below gives 10 + 1 = 11 in the same way.
  EXPECT_EQ(advanced, std::vector<int>{46});
  EXPECT_EQ(player().behavior.behavior_id, behavior::ATTEND_CLASS);
  EXPECT_EQ(player().behavior.course_id, 3);

  // Ten minutes before the end of the slot.
  game_time(world) = from_civil_time(2007, 5, 14, 8, 35);
  EXPECT_EQ(attend_class_span(world, 0).minutes, 11);
  // The morning reading has no course of its own: one of the grade is drawn.
  game_time(world) = from_civil_time(2007, 5, 14, 7, 30);
  const LessonSpan reading = attend_class_span(world, 0);
  // By the same rule, 21 minutes from 07:30 means that the reading ends at 07:50.
  EXPECT_EQ(reading.minutes, 21);
  EXPECT_TRUE(game_data().config_school_phase_course_data.at(1).at(grade.phase).contains(reading.course));
  // Between lessons no slot holds the time: no minutes at all.
  game_time(world) = from_civil_time(2007, 5, 14, 8, 50);
  EXPECT_EQ(attend_class_span(world, 0).minutes, 0);
}

TEST_F(Instructs, TeachingLastsUntilOneMinutePastTheSlotAndOutsideItNoTimeAtAll) {
  player().age = 30;
  // After the path come the weekday, counted from Monday as 0, the lesson's number, the course,
  // and the start and end written as hour times 100 plus minute, so 845 is 08:45.
  teacher_school_timetable(world)[0] = {
      TeacherTimeTable{{"4", "2", "5"}, 1, 1, 7, 800, 845},  // Tuesday
      TeacherTimeTable{{"4", "2", "5"}, 0, 2, 9, 900, 945},  // Monday
  };
  game_time(world) = from_civil_time(2007, 5, 14, 9, 15);
  run(TEACH_A_LESSON);
  EXPECT_EQ(advanced, std::vector<int>{31});
  EXPECT_EQ(player().behavior.behavior_id, behavior::TEACHING);
  EXPECT_EQ(player().behavior.course_id, 9);

  game_time(world) = from_civil_time(2007, 5, 14, 8, 10);  // the 08:00 slot is on Tuesdays
  // Neither entry fits: the first covers 08:10 but has weekday 1, the second is on Monday but
  // starts at 09:00.
  const LessonSpan outside = teach_lesson_span(world, 0);
  EXPECT_EQ(outside.minutes, 0);
  EXPECT_EQ(outside.course, 0);
}

TEST_F(Instructs, TheNightRestoresTheLivingAndLeavesTheDeadWhereTheyAre) {
  NormalConfig config;
  config.hour = 6;
  config.minute = 30;
  Character& me = player();
  scene_data(world)["4/2/5"].scene_path = "4/2/5";
  me.dormitory = "4/2/5";
  me.height = get_height(0, 14);
  const double height_before = me.height.now_height;
  // From here on the record gets values that differ from those expected in the morning, so the
  // checks after the night prove a reset and not a default.
  me.hit_point = 3;
  me.state = STATUS_CHAT;
  me.status[kHungerStatus] = 80;
  me.status[kTirednessStatus] = 50;
  me.behavior.duration = 10;
  me.behavior.course_id = 4;
  me.last_hunger_time = 123;
  me.extreme_exhaustion_time = 456;
  Character& dead = character_data(world).at(1);
  dead.state = STATUS_DEAD;
  dead.dead = 1;
  dead.dormitory = "4/2/5";
  dead.position = {"0"};
  dead.status[kHungerStatus] = 100;

  sleep_night(world, config);
  // The night runs to the configured 06:30 of the next day, here 22.5 hours after the 08:00 start.
  EXPECT_EQ(game_time(world), from_civil_time(2007, 5, 15, 6, 30));
  EXPECT_EQ(me.position, (ScenePath{"4", "2", "5"}));
  EXPECT_EQ(me.hit_point, 100);
  EXPECT_EQ(me.state, STATUS_ARDER);
  EXPECT_GT(me.height.now_height, height_before) << "a pupil of 14 still grows";
  for (const auto& [status, value] : me.status) EXPECT_EQ(value, 0) << status;
  EXPECT_EQ(me.behavior.start_time, game_time(world));
  EXPECT_EQ(me.behavior.duration, 0);
  EXPECT_EQ(me.behavior.course_id, 0);
  EXPECT_EQ(me.last_hunger_time, 0);
  EXPECT_EQ(me.extreme_exhaustion_time, 0);
  EXPECT_EQ(dead.position, ScenePath{"0"});
  EXPECT_EQ(dead.status.at(kHungerStatus), 100);

  // Through the instruction: the night ends on a waiting line and no time is lived through
  // the behaviour loop.
  drain_display();
  run(SLEEP);
  EXPECT_TRUE(advanced.empty());
  EXPECT_NE(drain_display().text.find("一夜过去了，新的一天开始了。"), std::string::npos);
}

TEST_F(Instructs, TheFountainQuenchesThirstOrRarelyChangesABoy) {
  Character& me = player();
  me.sex = 1;
  for (int drink = 0; drink < 200; ++drink) {
    // Thirst is set again before each drink, or the zero from the last one would hide a drink that
    // quenches nothing.
    me.status[kThirstStatus] = 40;
    EXPECT_EQ(drink_spring(world), "喝到了甜甜的泉水～");
    EXPECT_EQ(me.status[kThirstStatus], 0);
    EXPECT_EQ(me.sex, 1);
  }
  // A boy drinking often enough meets the strange water once, and then only sweet water.
  me.sex = 0;
  me.age = 14;
  int changes = 0;
  // The water is drawn by chance, so the test takes 400 drinks to meet the strange one. The count
  // should then stop at 1: that drink sets sex to 1, for which the loop above expects no change.
  for (int drink = 0; drink < 400; ++drink) {
    me.status[kThirstStatus] = 40;
    const int sex_before = me.sex;
    const std::string text = drink_spring(world);
    if (text == "喝到了奇怪的泉水！身体变化了！！！") {
      ++changes;
      EXPECT_EQ(sex_before, 0);
      EXPECT_EQ(me.sex, 1);
      EXPECT_EQ(me.status[kThirstStatus], 40) << "the strange water does not quench";
      EXPECT_GT(me.height.now_height, 0);
      EXPECT_GT(me.weight, 0);
    } else {
      EXPECT_EQ(me.status[kThirstStatus], 0);
    }
  }
  EXPECT_EQ(changes, 1);

  drain_display();
  run(DRINK_SPRING);
  EXPECT_NE(drain_display().text.find("\n喝到了甜甜的泉水～\n"), std::string::npos);
}

TEST_F(Instructs, CollectingMarksTheTargetAndTheModeSwitchesWithItsNotice) {
  run(COLLECTION_CHARACTER);
  // Character 1 is the target_character_id given in SetUp; the mark is kept on the player, not on
  // the target.
  EXPECT_TRUE(player().collection_character.contains(1));
  run(UN_COLLECTION_CHARACTER);
  EXPECT_FALSE(player().collection_character.contains(1));

  drain_display();
  run(COLLECTION_SYSTEM);
  EXPECT_EQ(is_collection(world), 1);
  EXPECT_NE(drain_display().text.find("现在只会显示被收藏的角色的信息了！"), std::string::npos);
  run(UN_COLLECTION_SYSTEM);
  EXPECT_EQ(is_collection(world), 0);
  EXPECT_NE(drain_display().text.find("现在会显示所有角色的信息了！"), std::string::npos);
}

TEST_F(Instructs, InformationAndSavesOpenTheScreensAbove) {
  run(SEE_ATTR);
  run(SEE_OWNER_ATTR);
  run(SAVE);
  // SEE_ATTR passes the player's target, 1, and SEE_OWNER_ATTR the player, 0, in the order they
  // ran.
  EXPECT_EQ(shown_info, (std::vector<int>{1, 0}));
  EXPECT_EQ(save_lists, 1);
  EXPECT_TRUE(advanced.empty());
}

}  // namespace
}  // namespace velmora::test
