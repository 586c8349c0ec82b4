/*
 * Writes characters and scenes straight into the world's tables, so that a premise is judged on
 * what a test put there. The record comes first: placing looks the character up by id, while a
 * missing scene is made on demand.
 */
#include "premise/premise_world_fixture.h"

#include "core/character_record.h"
#include "core/place_records.h"
#include "core/world_tables.h"
#include "premise/register_premises.h"
#include "world/calendar.h"
#include "world/map_path.h"

namespace velmora::test {

PremiseWorld::PremiseWorld() { register_premises(registry); }

Character& PremiseWorld::add(int id, int age, int sex) {
  Character& c = character_data(world)[id];
  c = Character{};
  c.cid = id;
  c.age = age;
  c.sex = sex;
  c.target_character_id = id;
  c.position = {};
  return c;
}

Scene& PremiseWorld::scene(const std::string& path, const std::string& tag) {
  Scene& s = scene_data(world)[path];
  s.scene_path = path;
  s.scene_tag = tag;
  return s;
}

// Erasing the id from every scene first keeps the character in one list at a time. An existing
// scene is not made again, since scene(path) would reset its tag to empty.
void PremiseWorld::place(int id, const std::string& path) {
  for (auto it = scene_data(world).begin(); it != scene_data(world).end(); ++it)
    it.value().character_list.erase(id);
  if (!scene_data(world).contains(path)) scene(path);
  scene_data(world)[path].character_list.insert(id);
  at(id).position = get_map_system_path_for_str(path);
}

void PremiseWorld::expect(int id, std::initializer_list<std::pair<const char*, int>> cases) {
  for (const auto& [premise, expected] : cases) EXPECT_EQ(eval(premise, id), expected) << premise << " for " << id;
}

long long game_time_at(int year, int month, int day, int hour, int minute) {
  return from_civil_time(year, month, day, hour, minute);
}

}  // namespace velmora::test
