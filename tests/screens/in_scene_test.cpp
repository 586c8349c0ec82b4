// The in-scene screen: who is listed and in which order, who the target is, the heads and
// panels of the player and the target, the type filter and the instruction grid, and death;
// on hand-made characters in the shipped town.
#include <gtest/gtest.h>

#include <algorithm>

#include "behavior/time_advance.h"
#include "core/behavior_ids.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/registry.h"
#include "instruct/instructs.h"
#include "premise/register_premises.h"
#include "screens/character_info/info_viewer.h"
#include "screens/in_scene/in_scene_panel.h"
#include "screens/in_scene/see_instruct_panel.h"
#include "settle/register_settle_effects.h"
#include "state_machine/state_machines.h"
#include "support/fresh_process.h"
#include "support/display_capture.h"
#include "support/scoped_game_data.h"
#include "support/screen_driver.h"
#include "support/temp_home.h"
#include "world/calendar.h"
#include "world/character_move.h"
#include "world/school_fixture.h"

namespace velmora::test {
namespace {




TEST(InstructGrid, ColumnsStayAboutSquare) {
  struct Case {
    int offered;
    int rows;
    std::vector<std::size_t> columns;  // the size of each column
  };
  const Case cases[] = {
      {0, 1, {}},        {1, 1, {1}},       {2, 1, {1, 1}},    {3, 2, {2, 1}},
      {4, 2, {2, 2}},    {5, 3, {3, 2}},    {9, 3, {3, 3, 3}}, {10, 4, {4, 4, 2}},
      {27, 6, {6, 6, 6, 6, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(instruct_column_height(c.offered), c.rows) << c.offered;
    std::vector<int> ids(static_cast<std::size_t>(c.offered));
    for (int i = 0; i < c.offered; ++i) ids[static_cast<std::size_t>(i)] = i * 2;
    const auto columns = instruct_columns(ids);
    std::vector<std::size_t> sizes;
    for (const auto& column : columns) sizes.push_back(column.size());
    EXPECT_EQ(sizes, c.columns) << c.offered;
    if (c.offered > 2) {
      EXPECT_EQ(columns[1].front(), ids[static_cast<std::size_t>(c.rows)]) << "filled column by column";
    }
  }
}

class InScene : public testing::Test {
 protected:
  void SetUp() override {
    config_normal().text_width = 120;
    Cache& world = cache();
    add_shipped_town(world);
    now_panel_id(world) = IN_SCENE;
    game_time(world) = from_civil_time(2007, 5, 14, 10, 10);
    add(0, 16).name = "我";
    register_premises(registry_);
    InstructServices services;
    services.advance = [](Cache& w, int minutes) { game_time(w) += 60LL * minutes; };
    register_instructs(registry_, services);
  }
  static Character& add(int id, int age) {
    Character& character = add_character(cache(), id, age);
    character.hit_point = character.hit_point_max = 100;
    character.mana_point = character.mana_point_max = 100;
    character_move_scene(cache(), character.position, kClassroom, id);
    return character;
  }
  static Character& player() { return character_data(cache()).at(0); }
  // Ends the screen loop from the test thread while the screen waits: any answer (or, for
  // the death notice, a click) lets it find the panel changed.
  static void leave_screen(ScreenDriver& screen) {
    {
      WorldLock lock;
      now_panel_id(cache()) = TITLE;
    }
    if (player().state == STATUS_DEAD)
      screen.click();
    else
      screen.send("对话");
  }

  std::function<void()> screen_function() {
    return [this] { in_scene_panel(registry_, cache()); };
  }

  FreshProcessState fresh_;
  ScopedGameData tables_{shipped_school_data()};
  Registry registry_;
};

TEST_F(InScene, TheLivingComeFirstByFavorabilityThenTheDead) {
  for (int id : {1, 2, 3, 4}) add(id, 16);
  player().favorability = {{2, 50}, {3, 90}, {4, -5}};
  character_data(cache()).at(3).state = STATUS_DEAD;
  EXPECT_EQ(scene_character_list(cache()), (std::vector<int>{2, 1, 4, 3}));

  // In collection mode only the collected are met.
  is_collection(cache()) = 1;
  player().collection_character = {4, 3};
  EXPECT_EQ(scene_character_list(cache()), (std::vector<int>{4, 3}));
}

TEST_F(InScene, TheTargetStaysAmongTheListedOrBecomesTheFirst) {
  struct Case {
    const char* name;
    int target;
    std::vector<int> list;
    int expected;
  };
  const Case cases[] = {
      {"kept while listed", 4, {2, 4}, 4},
      {"none becomes the first", 0, {2, 4}, 2},
      {"one who left becomes the first", 9, {2, 4}, 2},
      {"an empty list clears it", 4, {}, 0},
  };
  for (const Case& c : cases) {
    player().target_character_id = c.target;
    update_scene_target(cache(), c.list);
    EXPECT_EQ(player().target_character_id, c.expected) << c.name;
  }
}

TEST_F(InScene, AloneThePlayerSeesOnlyItselfAndNothingToSay) {
  ScreenDriver screen(screen_function());
  const DisplayCapture shown = screen.output();
  EXPECT_TRUE(shown.shows("场景"));
  EXPECT_TRUE(shown.shows("当前位置:"));
  EXPECT_FALSE(shown.shows("你在这里遇到了:"));
  EXPECT_TRUE(shown.shows("No.0: 我"));
  EXPECT_TRUE(shown.shows("身高:"));
  EXPECT_TRUE(shown.shows("人物状态"));
  EXPECT_EQ(player().target_character_id, 0);
  // The filter row names every type; only the dialogue type is shown, and with nobody to
  // talk to it offers nothing.
  for (const char* type : {"对话", "行动", "表演", "娱乐", "战斗", "学习", "休憩", "系统"})
    EXPECT_TRUE(shown.has_command(type)) << type;
  EXPECT_FALSE(shown.has_command("0"));
  EXPECT_FALSE(shown.shows("[000]"));
  leave_screen(screen);
}

TEST_F(InScene, MeetingCharactersMakesTheFirstTheTargetAndNamesChooseAnother) {
  for (int id = 1; id <= 12; ++id) add(id, 16).name = "同学" + std::to_string(id);
  player().favorability = {{5, 80}, {7, 40}};
  ScreenDriver screen(screen_function());
  DisplayCapture shown = screen.output();
  EXPECT_TRUE(shown.shows("你在这里遇到了:"));
  EXPECT_EQ(player().target_character_id, 5);
  EXPECT_TRUE(shown.shows("[同学5]"));
  EXPECT_FALSE(shown.has_command("同学5")) << "the target is plain text";
  EXPECT_TRUE(shown.has_command("同学7"));
  EXPECT_TRUE(shown.shows("No.5: 同学5"));
  // Twelve names take two pages; the page buttons follow the last instruction number.
  const std::string after_last = std::to_string(instruct::kInstructCount);
  EXPECT_TRUE(shown.has_command(after_last));
  EXPECT_TRUE(shown.has_command(std::to_string(instruct::kInstructCount + 1)));
  // With a target, the dialogue instructions stand in one row of two columns.
  EXPECT_TRUE(shown.has_command("0"));
  EXPECT_TRUE(shown.has_command("1"));
  EXPECT_TRUE(shown.shows("[000]闲聊"));
  const auto lines = shown.lines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) {
                           return line.find("[000]闲聊") != std::string::npos &&
                                  line.find("[001]辱骂") != std::string::npos;
                         }),
            lines.end());

  ASSERT_TRUE(screen.send("同学7"));
  shown = screen.output();
  EXPECT_EQ(player().target_character_id, 7);
  EXPECT_TRUE(shown.has_command("同学5"));
  EXPECT_FALSE(shown.has_command("同学7"));
  EXPECT_TRUE(shown.shows("No.7: 同学7"));

  ASSERT_TRUE(screen.send(after_last));  // the other page
  shown = screen.output();
  EXPECT_EQ(std::count_if(shown.commands.begin(), shown.commands.end(),
                          [](const std::string& c) { return c.rfind("同学", 0) == 0; }),
            2);
  leave_screen(screen);
}

TEST_F(InScene, TwoOfOneNameEachHaveTheirOwnCommand) {
  add(1, 16).name = "刘可欣";
  add(2, 16).name = "刘可欣";
  add(3, 16).name = "林小雨";
  player().favorability = {{3, 90}};  // 林小雨 first, so both of one name are buttons
  ScreenDriver screen(screen_function());
  DisplayCapture shown = screen.output();
  EXPECT_EQ(player().target_character_id, 3);
  EXPECT_TRUE(shown.shows("[刘可欣(No.1)]"));
  EXPECT_TRUE(shown.shows("[刘可欣(No.2)]"));
  EXPECT_FALSE(shown.has_command("刘可欣"));
  EXPECT_TRUE(shown.shows("[林小雨]")) << "a name of its own keeps its plain form";
  for (int id : {2, 1}) {
    ASSERT_TRUE(screen.send("刘可欣(No." + std::to_string(id) + ")"));
    EXPECT_EQ(player().target_character_id, id);
    shown = screen.output();
    EXPECT_TRUE(shown.shows("No." + std::to_string(id) + ": 刘可欣"));
  }
  leave_screen(screen);
}

TEST_F(InScene, TheFilterShowsAndHidesTypesAndAnInstructionRuns) {
  add(1, 16).name = "同学1";
  ScreenDriver screen(screen_function());
  screen.output();
  ASSERT_TRUE(screen.send("系统"));
  DisplayCapture shown = screen.output();
  EXPECT_TRUE(shown.shows("[020]查看自身属性"));
  EXPECT_TRUE(shown.has_command("26"));
  EXPECT_FALSE(shown.has_command("21")) << "the monitor is only offered in the student union office";
  // Hiding every shown type leaves the row and an empty grid.
  ASSERT_TRUE(screen.send("系统"));
  screen.output();
  ASSERT_TRUE(screen.send("对话"));
  shown = screen.output();
  EXPECT_TRUE(shown.has_command("对话"));
  EXPECT_FALSE(shown.shows("[0"));
  // The filter is the world's: a later visit finds it as it was left.
  EXPECT_EQ(cache().instruct_filter.at(0), 0);

  ASSERT_TRUE(screen.send("休憩"));
  ASSERT_TRUE(screen.send("17"));  // rest: ten minutes pass
  EXPECT_EQ(game_time(cache()), from_civil_time(2007, 5, 14, 10, 20));
  ASSERT_TRUE(screen.send("行动"));
  ASSERT_TRUE(screen.send("3"));  // the map: the screen is left
  EXPECT_TRUE(screen.finished());
  EXPECT_EQ(now_panel_id(cache()), SEE_MAP);
}

TEST_F(InScene, CollectionModeWithNobodyCollectedEmptiesTheList) {
  add(1, 16).name = "同学1";
  is_collection(cache()) = 1;
  ScreenDriver screen(screen_function());
  const DisplayCapture shown = screen.output();
  EXPECT_FALSE(shown.shows("你在这里遇到了:"));
  EXPECT_EQ(player().target_character_id, 0);
  leave_screen(screen);
}

TEST_F(InScene, ADeadPlayerIsOnlyToldSo) {
  add(1, 16).name = "同学1";
  player().state = STATUS_DEAD;
  ScreenDriver screen(screen_function());
  DisplayCapture shown = screen.output();
  EXPECT_TRUE(shown.shows("已死亡！"));
  EXPECT_FALSE(shown.shows("场景"));
  ASSERT_TRUE(screen.click());
  shown = screen.output();
  EXPECT_TRUE(shown.shows("已死亡！")) << "the notice comes again";
  EXPECT_TRUE(shown.commands.empty());
  leave_screen(screen);
}

// The whole road of an instruction: offered by its premises, run, lived by the world through
// the behaviour loop and settled, and the scene drawn again at the lesson's end.
TEST_F(InScene, APupilInClassAttendsUntilTheLessonEnds) {
  Registry full;
  register_premises(full);
  register_settle_effects(full);
  register_state_machines(full);
  BehaviorEngine engine(full, game_data());
  InstructServices services;
  services.advance = advance_through(engine);  // the game's own
  register_instructs(full, services);
  Character& me = player();
  me.classroom = "4/2/5";
  course_time_table_data(cache())[2][0][0][3] = 3;  // Monday's third lesson (09:50-10:35): physics
  ScreenDriver screen([&full] { in_scene_panel(full, cache()); });
  screen.output();
  ASSERT_TRUE(screen.send("学习"));
  const DisplayCapture offered = screen.output();
  EXPECT_TRUE(offered.shows("[014]上课"));
  EXPECT_TRUE(offered.shows("[016]自习"));
  EXPECT_FALSE(offered.shows("[015]教课")) << "a pupil does not teach";

  ASSERT_TRUE(screen.send("14"));
  // What happens in the lesson waits for the player to read it, click by click.
  DisplayCapture lived = screen.output();
  for (int click = 0; click < 20 && !lived.shows("口 场景 口"); ++click) {
    ASSERT_TRUE(screen.click());
    const DisplayCapture more = screen.output();
    lived.text += more.text;
  }
  EXPECT_EQ(game_time(cache()), from_civil_time(2007, 5, 14, 10, 36)) << "until a minute past the bell";
  EXPECT_TRUE(lived.shows("时间:2007年5月14日10点36分"));
  EXPECT_EQ(player().state, STATUS_ARDER);
  double learned = 0;
  for (const auto& [knowledge, experience] : player().knowledge) learned += experience;
  EXPECT_GT(learned, 0) << "the lesson was settled";
  EXPECT_TRUE(lived.shows("我: ")) << "the player reads what it learned";
  EXPECT_TRUE(lived.shows("口 场景 口"));
  leave_screen(screen);
}

}  // namespace
}  // namespace velmora::test
