/*
 * Builds a fixed world in memory and turns any world into text. sample_world fills a Cache from
 * its two arguments and constants alone, random engine included, so equal arguments give equal
 * worlds. A test can pass such a world through a save and compare world_dump of both sides; a lost
 * member, a changed number type or a changed order then shows as different text.
 */
#pragma once
// A hand-made world for the save tests: every kind of member the world state holds, with
// maps and sets inserted out of sorted order so that a save that sorted them would show.
#include <string>

#include "core/cache.h"
#include "core/cache_fields.h"
#include "core/field_json.h"

namespace velmora::test {

inline Cache sample_world(int characters = 3, long long game_time = 1180000000) {
  Cache world;
  world.now_panel_id = 2;
  world.game_time = game_time;
  world.school_latitude = 31.25;
  world.school_longitude = -0.5;
  world.window_input.input_cache.assign({"0", "12", "返回"});
  world.window_input.input_position = 2;
  world.sun_phase["2007/5/13"][6][30] = 4;
  world.moon_phase["2007/5/13"] = 7;
  // Ids count down, so three characters enter character_data as 2, 1, 0.
  for (int id = characters - 1; id >= 0; --id) {
    Character character;
    character.cid = id;
    character.name = id == 0 ? "林小雨" : "角色" + std::to_string(id);
    character.age = 12 + id % 7;
    character.end_age = 74.75;
    character.height.now_height = 150.5 + id;
    character.status[27] = 0.125 * id;
    character.status[3] = -2;
    character.position = {"0", "2", std::to_string(id % 4)};
    // A value this small survives only with its exponent: written with fixed decimals it would
    // come back as 0.
    character.knowledge[9] = 1e-300;
    character.nature[1] = 33.3;
    Clothing shirt;
    shirt.uid = "c-" + std::to_string(id);
    shirt.tem_id = 5;
    shirt.sweet = 1.5;
    character.clothing[2][shirt.uid] = shirt;
    character.clothing_data[5].insert(shirt.uid);
    character.put_on[2] = shirt.uid;
    character.item.insert(9);
    character.item.insert(1);
    Food bun;
    bun.id = std::string("7");
    bun.uid = "f-" + std::to_string(id);
    bun.feel[2] = 0.5;
    character.food_bag[*bun.uid] = bun;
    if (id % 2 == 1) {
      character.behavior.eat_food = bun;
      character.behavior.food_name = "包子";
    }
    // The contacts form a ring: with three characters 0 knows 1, 1 knows 2 and 2 knows 0. With one
    // character, 1 % 1 = 0 and it knows itself.
    character.social_contact[3].insert((id + 1) % characters);
    character.favorability[(id + 1) % characters] = 12.5;
    character.follow = id == 1 ? 0 : -1;
    character.ai_target = id == 2 ? "eat" : "";
    world.character_data[id] = character;
  }
  world.npc_name_data.insert("角色2");
  world.npc_name_data.insert("角色1");
  NpcTem tem;
  tem.Name = "t";
  tem.MotherTongue = 3LL;
  world.npc_tem_data.push_back(tem);
  // push_back stored a copy, so the first list keeps the whole number 3 while the second gets the
  // text "3".
  tem.MotherTongue = std::string("3");
  world.random_npc_list.push_back(tem);
  world.total_height_by_age[2][1] = 1523.5;
  world.character_vector_data = {{0.25, 1}, {}};
  world.classroom_students_data["0/2/1"] = {5, 2, 9};
  Scene scene;
  scene.scene_path = "0/2/1";
  scene.in_door = true;
  scene.character_list = {2, 1};
  world.scene_data["0/2/1"] = scene;
  Map map;
  map.map_path = "0/2";
  map.path_edge["1"]["0"] = 3;
  map.sorted_path["1"]["0"] = TargetPath{{"0"}, {3}};
  map.map_draw.draw_text.push_back(MapDrawLine{4, {MapDrawText{"门", 1}}});
  world.map_data["0/2"] = map;
  world.no_character_scene_set = {"0/9", "0/1"};
  world.character_target_data[1] = ExecuteTarget{"eat", "live", 2.5, 1};
  world.course_time_table_data[1][2][0][3] = 4;
  world.classroom_teacher_data["Classroom_1"]["0/2/1"][3] = {7, 6};
  world.teacher_school_timetable[7].push_back(TeacherTimeTable{{"0", "2", "1"}, 1, 2, 3, 800, 845});
  world.teacher_class_time_table[1][2][7] = "0/2/1";
  Recipes recipe;
  recipe.name = "汤";
  recipe.base = {1, 2};
  world.recipe_data[0] = recipe;
  Food sold;
  sold.uid = "f-sold";
  sold.recipe = 0;
  world.restaurant_data[std::string("0")]["f-sold"] = sold;
  // The record sold above keeps its uid; this second one has none. Their outer keys differ only in
  // type, the text "0" against the number 0.
  sold.uid.reset();
  world.restaurant_data[0LL]["f-raw"] = sold;
  world.random_engine.seed(20070513);
  // Three numbers are used up, so a save that kept only the seed would continue with a different
  // number.
  world.random_engine.discard(3);
  return world;
}

// Every declared member in its order, as text: two worlds with equal dumps hold the same
// values, types (a whole number and a real print differently) and orders.
inline std::string world_dump(const Cache& world) { return to_field_json(world).dump(); }

}  // namespace velmora::test
