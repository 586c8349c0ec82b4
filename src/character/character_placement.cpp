/*
 * Assigns each character a room and then moves it there. Characters are split by age and sex code,
 * sorted by age and dealt into room lists taken from the place index. init_character_dormitory has
 * to run before init_character_position, which reads the dormitory it stores. Learning interests
 * are drawn separately and depend on neither step.
 */
#include "character/character_placement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "character/character_generation.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/rng.h"
#include "core/values.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "world/character_move.h"
#include "world/map_loader.h"
#include "world/map_path.h"

namespace velmora {

namespace {

// The limit is inclusive: a character of 18 is still housed by sex code, one of 19 goes to the
// teachers' rooms.
constexpr int kLastPupilAge = 18;

std::vector<std::string> rooms_of_tags(bool (*wanted)(const std::string& tag)) {
  std::vector<std::string> tags;
  for (const auto& entry : place_data())
    if (wanted(entry.first)) tags.push_back(entry.first);
  // Sorting the tags makes the order of rooms independent of the place index. Scenes under one tag
  // keep the order they have there.
  std::sort(tags.begin(), tags.end());
  std::vector<std::string> rooms;
  for (const auto& tag : tags) {
    const auto& scenes = place_data().at(tag);
    rooms.insert(rooms.end(), scenes.begin(), scenes.end());
  }
  return rooms;
}

bool is_female_tag(const std::string& tag) { return tag.find("FemaleDormitory") != std::string::npos; }
// The search is case-sensitive, so "FemaleDormitory" with its small m does not contain
// "MaleDormitory". The second test decides a tag that holds both, which counts as female only.
bool is_male_tag(const std::string& tag) {
  return tag.find("MaleDormitory") != std::string::npos && !is_female_tag(tag);
}

// A missing tag gives an empty list instead of an error; house_group reports it later with the
// kind of room that is lacking.
std::vector<std::string> rooms_of_tag(const std::string& tag) {
  auto found = place_data().find(tag);
  return found == place_data().end() ? std::vector<std::string>{} : found->second;
}

void house_group(Cache& cache, std::vector<int>& members, const std::vector<std::string>& rooms,
                 const char* kind) {
  // This is checked before the members are looked at, so a map without rooms of a kind fails even
  // when nobody needs them.
  if (rooms.empty())
    throw std::runtime_error(std::string("data/map: no scene is tagged for ") + kind +
                             ", so the dormitories cannot be laid out");
  // Members arrive in ascending id order, and the stable sort keeps that order among equal ages.
  std::stable_sort(members.begin(), members.end(), [&cache](int a, int b) {
    return character_data(cache).at(a).age < character_data(cache).at(b).age;
  });
  // Division rounded up: 10 members in 4 rooms give (10 + 3) / 4 = 3, so the rooms take 3, 3, 3
  // and 1. Capacity times rooms is at least the group size, which keeps the room index in range.
  // With 5 members the capacity is 2 and the last room stays empty.
  const std::size_t capacity = (members.size() + rooms.size() - 1) / rooms.size();
  std::size_t room = 0;
  std::size_t in_room = 0;
  for (int id : members) {
    character_data(cache).at(id).dormitory = rooms[room];
    if (++in_room >= capacity) {
      ++room;
      in_room = 0;
    }
  }
}

}  // namespace

void init_no_character_scene(Cache& cache) {
  for (const auto& entry : scene_data(cache)) no_character_scene_set(cache).insert(entry.first);
}

DormitoryRooms get_dormitory_rooms() {
  DormitoryRooms rooms;
  rooms.teacher = rooms_of_tag("TeacherDormitory");
  // The sort must be stable for the tie rule to hold. Comparing as unsigned char puts names that
  // begin with a non-ASCII byte after ASCII ones, whether or not plain char is signed.
  std::stable_sort(rooms.teacher.begin(), rooms.teacher.end(), [](const std::string& a, const std::string& b) {
    // Only the first character orders the teacher rooms; the rest keeps place-index order.
    const char first_a = a.empty() ? '\0' : a.front();
    const char first_b = b.empty() ? '\0' : b.front();
    return static_cast<unsigned char>(first_a) < static_cast<unsigned char>(first_b);
  });
  rooms.male = rooms_of_tags(is_male_tag);
  rooms.female = rooms_of_tags(is_female_tag);
  rooms.basement = rooms_of_tag("Basement");
  return rooms;
}

void init_character_dormitory(Cache& cache) {
  std::vector<int> man, woman, other, teacher;
  for (int id : sorted_character_ids(cache)) {
    const Character& character = character_data(cache).at(id);
    // Age is tested first, so adults share the teachers' rooms whatever their sex code.
    if (character.age > kLastPupilAge)
      teacher.push_back(id);
    else if (character.sex == 0)
      man.push_back(id);
    else if (character.sex == 1)
      woman.push_back(id);
    else
      other.push_back(id);
  }
  const DormitoryRooms rooms = get_dormitory_rooms();
  house_group(cache, man, rooms.male, "boys' rooms (a tag holding \"MaleDormitory\")");
  house_group(cache, woman, rooms.female, "girls' rooms (a tag holding \"FemaleDormitory\")");
  house_group(cache, other, rooms.basement, "the basement rooms (\"Basement\")");
  house_group(cache, teacher, rooms.teacher, "teachers' rooms (\"TeacherDormitory\")");
}

void init_character_position(Cache& cache) {
  for (int id : sorted_character_ids(cache)) {
    const Character& character = character_data(cache).at(id);
    // The start is copied, so it stays the same while the move changes the record.
    const ScenePath from = character.position;
    character_move_scene(cache, from, get_map_system_path_for_str(character.dormitory), id);
  }
}

namespace {

// Interests are learning-speed factors drawn once per character. The draw is kept to steps of
// 1/1024 (a binary fraction, so the stored value is exact): digits beyond a thousandth change
// no lesson anyone could notice, but as random bits they never compress, and they made up a
// fifth of every save.
constexpr double kInterestSteps = 1024;

// 0.7 becomes 716.8 steps, rounds to 717 and is stored as 0.7001953125. The bounds 0.5 and 1.5 are
// whole steps, 512 and 1536, so rounding cannot leave the range.
double draw_interest() { return std::round(get_gauss_rand(0.5, 1.5) * kInterestSteps) / kInterestSteps; }

}  // namespace

void init_character_interest(Cache& cache) {
  // The id lists are collected once and reshuffled in place for each character, which saves
  // reading the tables again.
  std::vector<int> knowledge_ids, language_ids;
  for (const auto& entry : game_data().config_knowledge) knowledge_ids.push_back(entry.first);
  for (const auto& entry : game_data().config_language) language_ids.push_back(entry.first);
  for (int id : sorted_character_ids(cache)) {
    Character& character = character_data(cache).at(id);
    std::shuffle(knowledge_ids.begin(), knowledge_ids.end(), rng());
    for (int knowledge : knowledge_ids) character.knowledge_interest[knowledge] = draw_interest();
    std::shuffle(language_ids.begin(), language_ids.end(), rng());
    for (int language : language_ids) character.language_interest[language] = draw_interest();
  }
}

// The record must exist already, as at() throws for an unknown id.
void init_character_behavior_start_time(Cache& cache, int character_id, long long now_time) {
  character_data(cache).at(character_id).behavior.start_time = now_time;
}

}  // namespace velmora
