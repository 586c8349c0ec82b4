// The population monitor: the living and the dead of a new game, their entries, and walking
// to one of them.
#include <gtest/gtest.h>

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "screens/player_world_fixture.h"
#include "screens/status_list/character_status_list.h"
#include "support/screen_driver.h"
#include "world/calendar.h"
#include "world/place_text.h"

namespace velmora::test {
namespace {

// The second moment lies seconds before the new year, so a shift to another time zone would show
// in the hour and could change the day and the year as well.
TEST(DeathTime, IsWrittenInTheGameZone) {
  EXPECT_EQ(death_time_text(from_civil_time(2007, 5, 13, 6, 0, 0)), "2007-05-13 06:00:00+08:00");
  EXPECT_EQ(death_time_text(from_civil_time(2010, 12, 31, 23, 59, 7)), "2010-12-31 23:59:07+08:00");
}

// Lets a test kill a character by writing the fields directly, without waiting for hunger to do
// it. The position is left alone, so entries and walks still lead to where the character stood.
class Monitor : public PlayerWorld {
 protected:
  // Character `id` starved at 06:00 on 13 May 2007, where it stands.
  void starve(int id) {
    Character& character = character_data(cache()).at(id);
    // The state and the dead flag are set together so that the record agrees with itself.
    character.state = STATUS_DEAD;
    character.dead = 1;
    character.cause_of_death = DEATH_HUNGER;
    // The start of the dead character's behavior serves as its time of death, which the entry
    // prints.
    character.behavior.start_time = from_civil_time(2007, 5, 13, 6, 0, 0);
  }
};

TEST_F(Monitor, EntriesTellWhatTheLivingDoAndHowTheDeadDied) {
  Character& busy = character_data(cache()).at(2);
  character_target_data(cache())[2] = ExecuteTarget{"", "", 1, 0};
  // A goal of the shipped table, found through its affiliation when that is set.
  const auto& targets = game_data().config_target;
  ASSERT_FALSE(targets.empty());
  const auto& [uid, goal] = *targets.begin();
  // The affiliation must win here: the uid names no goal, so a lookup through it could not give
  // the expected text.
  character_target_data(cache())[2].uid = "no such goal";
  character_target_data(cache())[2].affiliation = uid;
  EXPECT_EQ(character_doing_text(cache(), 2), goal.text);
  // Without an affiliation the goal's own uid is used, and the text stays the same.
  character_target_data(cache())[2].affiliation.clear();
  character_target_data(cache())[2].uid = uid;
  EXPECT_EQ(character_doing_text(cache(), 2), goal.text);
  // This character is given no goal in the test, so its state supplies the text: idling first,
  // then moving.
  Character& idle = character_data(cache()).at(3);
  idle.state = STATUS_ARDER;
  EXPECT_EQ(character_doing_text(cache(), 3), "发呆中");
  // Idling reads the same wherever it is named: the idle state and the daydream goal too.
  EXPECT_EQ(game_data().config_status.at(STATUS_ARDER).name, "发呆中");
  EXPECT_EQ(game_data().config_target.at("daydream").text, "发呆中");
  idle.state = STATUS_MOVE;
  EXPECT_EQ(character_doing_text(cache(), 3), game_data().config_status.at(STATUS_MOVE).name)
      << "busy since an earlier slice";

  const std::string place = get_scene_path_text(cache(), busy.position);
  EXPECT_EQ(character_status_entry_text(cache(), 2),
            busy.name + " " + game_data().config_sex_tem.at(busy.sex).name + " " +
                std::to_string(busy.age) + "岁 " + goal.text + " " + place);
  starve(5);
  const Character& dead = character_data(cache()).at(5);
  // Only the part from the age on is compared. Cause, time of death and place must follow each
  // other directly, with no goal text between them.
  EXPECT_NE(character_status_entry_text(cache(), 5)
                .find(std::to_string(dead.age) + "岁 饿死 死亡时间:2007-05-13 06:00:00+08:00 " +
                      get_scene_path_text(cache(), dead.position)),
            std::string::npos)
      << character_status_entry_text(cache(), 5);
}

TEST_F(Monitor, ListsTheLivingAndTheDeadAndWalksToTheChosenOne) {
  // Both die before the screen opens, so they make up its list of the dead, 4 at 000 and 9 at 001.
  starve(4);
  starve(9);
  // Somebody dies while the screen is open: the lists stay as they were.
  ScreenDriver monitor(open(VIEW_CHARACTER_STATUS_LIST));
  DisplayCapture shown = monitor.output();
  EXPECT_NE(line_with(shown, "Alpha监控台"), "");
  EXPECT_FALSE(offers(shown, "存活")) << "the living tab is current";
  EXPECT_NE(line_with(shown, "[000] " + player().name + " "), "") << "the player is listed first";
  EXPECT_NE(line_with(shown, "[001] " + character_data(cache()).at(1).name + " "), "");
  // The space after the name keeps a longer name with the same beginning from matching.
  EXPECT_EQ(line_with(shown, character_data(cache()).at(4).name + " "), "") << "the dead are not among the living";
  // Ten entries take the numbers 000 to 009, so the page buttons go on from 010.
  EXPECT_NE(line_with(shown, "[010] 上一页"), "") << "more than ten living characters take several pages";
  starve(3);

  ASSERT_TRUE(monitor.send("死亡"));
  shown = monitor.output();
  EXPECT_NE(line_with(shown, "[000] " + character_data(cache()).at(4).name + " "), "") << shown.text;
  EXPECT_NE(line_with(shown, "[001] " + character_data(cache()).at(9).name + " "), "");
  EXPECT_EQ(line_with(shown, "[002]"), "") << "who died after the screen opened is not listed";
  EXPECT_NE(line_with(shown, "饿死 死亡时间:2007-05-13 06:00:00+08:00"), "");

  // Copied before the choice, so the player's place is compared with where character 9 stood when
  // it was chosen.
  const ScenePath target = character_data(cache()).at(9).position;
  ASSERT_TRUE(monitor.send("1"));
  EXPECT_TRUE(monitor.finished());
  EXPECT_EQ(player().position, target);
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
}

TEST_F(Monitor, AnEmptyTabSaysSoAndBackLeavesForTheScene) {
  ScreenDriver monitor(open(VIEW_CHARACTER_STATUS_LIST));
  // The living tab opens first and has people in it, so the empty notice may only appear after the
  // switch to the dead.
  EXPECT_EQ(line_with(monitor.output(), "空无一人"), "");
  ASSERT_TRUE(monitor.send("死亡"));  // nobody has died
  const DisplayCapture shown = monitor.output();
  EXPECT_NE(line_with(shown, "空无一人"), "") << shown.text;
  EXPECT_EQ(line_with(shown, "[000]"), "");
  ASSERT_TRUE(monitor.send("返回"));
  EXPECT_TRUE(monitor.finished());
  EXPECT_EQ(now_panel_id(cache()), IN_SCENE);
}

}  // namespace
}  // namespace velmora::test
