/*
 * Builds the small world the settlement tests share, and runs single effects in it. The
 * constructor registers the effects, creates two scenes and three characters, and relies on its
 * order: both scenes enter the empty set first, then place() takes the hall out again. Both run()
 * overloads look an effect up in the registry by id and call it with the fixed time kNow. The
 * caller's change record is filled by reference, so several runs can add up in one record.
 */
#include "settle/settle_fixture.h"

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "settle/register_settle_effects.h"

namespace velmora::test {

namespace {

// The last part is pushed after the loop because no slash ends it: "school/hall" gives {"school",
// "hall"}. An empty text gives one empty part, not an empty path.
ScenePath split_path(const std::string& text) {
  ScenePath path;
  std::string part;
  for (char c : text) {
    if (c == '/') {
      path.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  path.push_back(part);
  return path;
}

}  // namespace

GameData settle_tables(bool english) {
  GameData data;
  auto pick = [english](const char* zh, const char* en) { return std::string(english ? en : zh); };
  const std::pair<int, std::pair<const char*, const char*>> states[] = {
      {8, {"快乐", "Happiness"}}, {9, {"痛苦", "Pain"}},    {11, {"恐惧", "Fear"}},   {12, {"反感", "Antipathy"}},
      {17, {"愤怒", "Rage"}},     {25, {"疲劳", "Fatigue"}}, {27, {"饥饿", "Hunger"}}, {28, {"口渴", "Thirst"}}};
  for (const auto& [id, names] : states)
    data.config_character_state[id] = {id, pick(names.first, names.second), 0};
  data.config_knowledge[38] = {38, pick("数学", "Mathematics"), 0};
  data.config_knowledge[40] = {40, pick("物理", "Physics"), 0};
  data.config_language[1] = {1, pick("英语", "English"), 0, 0, ""};
  for (int level = 0; level <= 10; ++level)
    data.config_social_type[level] = {level, (english ? "level " : "关系") + std::to_string(level)};
  data.config_status[5] = {5, pick("闲聊", "chatting")};
  data.config_clothing_tem[1] = {1, pick("袜子", "socks"), 5, 0, 0, ""};
  data.config_food[1] = {1, pick("米饭", "rice")};
  data.config_course_knowledge_experience_data[kCourse][38] = 90;
  data.config_course_language_experience_data[kCourse][1] = 45;
  auto event = [&data](const std::string& uid, IdList settle) {
    data.config_event[uid] = {uid, "", 5, 0, "", {}, std::move(settle)};
  };
  // The unregistered id stands between two equal ones, so a settlement that stopped at it would
  // apply one step instead of two.
  event("happy_twice", {"add_small_happy", "no_such_effect", "add_small_happy"});
  event("befriend", {"target_add_large_favorability"});
  event("crafted", {"crafted"});
  event("nothing", {});
  return data;
}

Character crafted_character(int id, const std::string& name) {
  Character character;
  character.cid = id;
  character.name = name;
  character.hit_point = 500;
  character.hit_point_max = 1000;
  character.mana_point = 500;
  character.mana_point_max = 1000;
  for (int nature = 0; nature < 18; ++nature) character.nature[nature] = 50;
  return character;
}

SettleTest::SettleTest() {
  register_settle_effects(registry);
  for (const std::string scene : {kHall, kGarden}) {
    scene_data(world)[scene].scene_path = scene;
    no_character_scene_set(world).insert(scene);
  }
  character_data(world)[kPlayerCharacterId] = crafted_character(kPlayerCharacterId, "玩家");
  character_data(world)[kActor] = crafted_character(kActor, "小林");
  character_data(world)[kTarget] = crafted_character(kTarget, "小周");
  // Placing must follow the three assignments above, since storing a fresh record later would wipe
  // the position set here.
  for (int id : {kPlayerCharacterId, kActor, kTarget}) place(id, kHall);
  actor().target_character_id = kTarget;
  player().target_character_id = kActor;
  target().target_character_id = kActor;
}

void SettleTest::place(int id, const std::string& scene) {
  scene_data(world)[scene].character_list.insert(id);
  no_character_scene_set(world).erase(scene);
  character(id).position = split_path(scene);
}

// Returns void because gtest's ASSERT macros need it; the assertion also keeps the end iterator
// from being dereferenced on an unknown id.
void SettleTest::run(const std::string& effect_id, int add_time, CharacterStatusChange& change, int actor_id) {
  auto effect = registry.settle_behavior_effect_data.find(effect_id);
  ASSERT_NE(effect, registry.settle_behavior_effect_data.end()) << effect_id;
  effect->second(world, actor_id, add_time, change, kNow);
}

// An unknown id marks the test as failed but still returns here, with an empty record.
CharacterStatusChange SettleTest::run(const std::string& effect_id, int add_time, int actor_id) {
  CharacterStatusChange change;
  run(effect_id, add_time, change, actor_id);
  return change;
}

// Maps are judged by size, so an entry holding the value 0 still counts as a change.
bool empty_change(const CharacterStatusChange& change) {
  return change.hit_point == 0 && change.mana_point == 0 && change.status.empty() && change.knowledge.empty() &&
         change.language.empty() && change.wear.empty() && change.target_change.empty();
}

}  // namespace velmora::test
