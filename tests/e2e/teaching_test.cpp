// An adult player who teaches: its timetable walks it to the room of a lesson, the scene
// offers "教课" there at the lesson's time, and the pupils in the room learn from it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/behavior_ids.h"
#include "core/cache.h"
#include "data/game_data.h"
#include "screens/in_scene/in_scene_panel.h"
#include "screens/player_world_fixture.h"
#include "support/screen_driver.h"
#include "world/calendar.h"
#include "world/character_move.h"
#include "world/map_path.h"

namespace velmora::test {
namespace {

class Teaching : public PlayerWorld {};

TEST_F(Teaching, AnAdultPlayerWalksToItsLessonTeachesAndThePupilsThereLearn) {
  Cache& world = cache();
  // A classroom with pupils, away from where the player stands.
  std::string room;
  std::vector<int> pupils;
  for (const auto& [path, members] : classroom_students_data(world))
    if (members.size() >= 2 && scene_data(world).contains(path) &&
        get_map_system_path_str(player().position) != path) {
      room = path;
      pupils.assign(members.begin(), members.begin() + 2);
      break;
    }
  ASSERT_FALSE(room.empty());
  // A course that teaches knowledge, which the player knows well.
  int course = -1;
  for (const auto& [id, skills] : game_data().config_course_knowledge_experience_data)
    if (!skills.empty()) {
      course = id;
      break;
    }
  ASSERT_GE(course, 0);
  Character& me = player();
  me.age = 30;
  me.classroom.clear();  // an adult has no classroom of its own
  for (const auto& [knowledge, base] : game_data().config_course_knowledge_experience_data.at(course))
    me.knowledge[knowledge] = 5000;
  // Its one lesson runs from now for two hours, in that room.
  const CivilTime now = to_civil_time(game_time(world));
  const int start = clock_face(now);
  ASSERT_LT(start, 2000);
  teacher_school_timetable(world)[kPlayerCharacterId] = {
      TeacherTimeTable{get_map_system_path_for_str(room), now.week_day, 1, course, start, start + 200}};
  world.teacher_class_week_day_data[kPlayerCharacterId] = {now.week_day};
  // The pupils doze at their desks the whole time: whatever they learn, the lesson taught.
  std::map<int, double> before;
  for (int id : pupils) {
    Character& pupil = character_data(world).at(id);
    character_move_scene(world, pupil.position, get_map_system_path_for_str(room), id);
    pupil.behavior = Behavior{};
    pupil.behavior.behavior_id = behavior::SLEEP;
    pupil.behavior.start_time = game_time(world);
    pupil.behavior.duration = 600;
    pupil.state = STATUS_SLEEP;
    for (const auto& [knowledge, base] : game_data().config_course_knowledge_experience_data.at(course))
      before[id] += pupil.knowledge[knowledge];
  }

  {
    ScreenDriver timetable(open(VIEW_SCHOOL_TIMETABLE));
    const DisplayCapture shown = timetable.output();
    ASSERT_NE(line_with(shown, "第1节"), "") << shown.text;
    ASSERT_TRUE(timetable.send("0"));  // walk there
    EXPECT_TRUE(timetable.finished());
  }
  ASSERT_EQ(get_map_system_path_str(player().position), room);

  ScreenDriver screen([this, &world] { in_scene_panel(registry_, world); });
  screen.output();
  ASSERT_TRUE(screen.send("学习"));
  const DisplayCapture offered = screen.output();
  EXPECT_TRUE(offered.shows("[015]教课")) << offered.text;
  EXPECT_FALSE(offered.shows("[014]上课")) << "a teacher does not attend";
  ASSERT_TRUE(screen.send("15"));
  DisplayCapture lived = screen.output();
  for (int click = 0; click < 40 && !lived.shows("口 场景 口"); ++click) {
    ASSERT_TRUE(screen.click());
    lived.text += screen.output().text;
  }
  EXPECT_TRUE(lived.shows("口 场景 口"));
  EXPECT_EQ(to_civil_time(game_time(world)).hour * 100 + to_civil_time(game_time(world)).minute, start + 201)
      << "until a minute past the lesson";
  for (int id : pupils) {
    double after = 0;
    for (const auto& [knowledge, base] : game_data().config_course_knowledge_experience_data.at(course))
      after += character_data(world).at(id).knowledge[knowledge];
    EXPECT_GT(after, before[id]) << "pupil " << id;
  }
  EXPECT_TRUE(player().classroom.empty()) << "a teacher keeps no classroom of its own";
  {
    WorldLock lock;
    now_panel_id(world) = TITLE;
  }
  screen.send("对话");
}

}  // namespace
}  // namespace velmora::test
