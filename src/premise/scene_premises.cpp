// Where a character is, who is there with it, when its behaviour happens and what the
// cafeteria has. Times are those of the character's own behaviour, which may lag behind the
// world clock; only the rows that say so look at the clock when the behaviour has no start.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/text_key.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "premise/premise_families.h"
#include "premise/premise_ids.h"
#include "premise/premise_support.h"
#include "world/class_time.h"
#include "world/school_day.h"
#include "world/school_timetable.h"
#include "world/sky.h"

namespace velmora {

namespace {

using namespace premise_id;

// The kind of scene by its tag; `in` says whether the tag must match or must not.
struct SceneTagRow {
  std::string_view id;
  std::string_view tag;
  bool in;
};
constexpr std::array kSceneTagRows{
    SceneTagRow{kInSquare, "Square", true},
    SceneTagRow{kInCafeteria, "Cafeteria", true},
    SceneTagRow{kNoInCafeteria, "Cafeteria", false},
    SceneTagRow{kInRestaurant, "Restaurant", true},
    SceneTagRow{kNoInRestaurant, "Restaurant", false},
    SceneTagRow{kInSwimmingPool, "SwimmingPool", true},
    SceneTagRow{kInShop, "Shop", true},
    SceneTagRow{kInToilet, "Toilet", true},
    SceneTagRow{kNotInToilet, "Toilet", false},
    SceneTagRow{kInMusicClassroom, "MusicClassroom", true},
    SceneTagRow{kNotInMusicClassroom, "MusicClassroom", false},
    SceneTagRow{kInRooftopScene, "Rooftop", true},
};

// Fixed places of the town map, by their scene path.
struct PlaceRow {
  std::string_view id;
  std::array<std::string_view, 3> path;  // folder names; empty ones end the path
  bool in;
};
constexpr std::array kPlaceRows{
    PlaceRow{kInFountain, {"8"}, true},
    PlaceRow{kInItemShop, {"11"}, true},
    PlaceRow{kNoInItemShop, {"11"}, false},
    PlaceRow{kInStudentUnionOffice, {"3", "1", "4"}, true},
};
bool position_is(const ScenePath& position, const std::array<std::string_view, 3>& path) {
  std::size_t length = 0;
  while (length < path.size() && !path[length].empty()) ++length;
  if (position.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (position[i] != path[i]) return false;
  return true;
}
constexpr std::string_view kGroveFolder = "7";

// The character's own rooms, by the scene path string its record names.
struct RoomRow {
  std::string_view id;
  std::string Character::*room;
  bool in;
};
const std::array kRoomRows{
    RoomRow{kInClassroom, &Character::classroom, true},
    RoomRow{kNoInClassroom, &Character::classroom, false},
    RoomRow{kInDormitory, &Character::dormitory, true},
    RoomRow{kNotInDormitory, &Character::dormitory, false},
};

// How many stand in the character's scene: met when `at_least` <= count <= `at_most`.
struct CompanyRow {
  std::string_view id;
  std::size_t at_least;
  std::size_t at_most;
};
constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
constexpr std::array kCompanyRows{
    CompanyRow{kSceneHaveOtherCharacter, 2, kNoLimit},
    CompanyRow{kSceneNoHaveOtherCharacter, 1, 1},
    CompanyRow{kHaveOtherTargetInScene, 3, kNoLimit},
    CompanyRow{kNoHaveOtherTargetInScene, 0, 2},
};

// Someone else in the scene doing a behaviour.
struct SceneBehaviourRow {
  std::string_view id;
  int behavior;
};
constexpr std::array kSceneBehaviourRows{SceneBehaviourRow{kHavePlayPianoInScene, behavior::PLAY_PIANO},
                                         SceneBehaviourRow{kHaveSingingInScene, behavior::SINGING}};

// Meals by the sun's phase at the behaviour's start (no clock fallback).
struct SunPhaseRow {
  std::string_view id;
  int phase;
};
constexpr std::array kMealRows{SunPhaseRow{kInBreakfastTime, 4}, SunPhaseRow{kInLunchTime, 7},
                               SunPhaseRow{kInDinnerTime, 9}};

// Hours of the behaviour's start, from `first` to `last` inclusive; `first` > `last` wraps
// past midnight.
struct HourRow {
  std::string_view id;
  int first;
  int last;
};
constexpr std::array kHourRows{HourRow{kInSleepTime, 22, 4}, HourRow{kNoInSleepTime, 5, 21},
                               HourRow{kInSiestaTime, 12, 15}};
bool hour_in(int hour, const HourRow& row) {
  return row.first <= row.last ? row.first <= hour && hour <= row.last : hour >= row.first || hour <= row.last;
}

// Seasons of the solar term at the behaviour's start, or of the clock when it has none.
// Autumn and winter follow the same rule with the Season table's next two rows.
struct SeasonRow {
  std::string_view id;
  int season;
};
constexpr std::array kSeasonRows{SeasonRow{kIsSpring, 0}, SeasonRow{kIsSummer, 1}, SeasonRow{kIsFall, 2},
                                 SeasonRow{kIsWinter, 3}};
// Moon table ids of the full moon, waxing and waning.
constexpr std::array kFullMoonPhases{11, 12};

// The lesson periods of a school in table order.
template <class Visit>
void for_each_period(int school, Visit visit) {
  const GameData& data = game_data();
  auto sessions = data.config_school_session_data.find(school);
  if (sessions == data.config_school_session_data.end()) return;
  for (const auto& [session, cid] : sessions->second) {
    auto row = data.config_school_session.find(cid);
    if (row != data.config_school_session.end()) visit(row->second);
  }
}

// A candidate lesson while walking a day's entries: the nearest start or end not before now.
struct Candidate {
  int time = 0;
  int index = 0;
};
// Offers a start and an end not before `now`; a start wins over an end of the same entry.
// Returns true when the end became the first candidate, after which some walks stop.
bool offer(std::optional<Candidate>& candidate, int now, int start, int end, int index) {
  if (!candidate) {
    if (start >= now) {
      candidate = Candidate{start, index};
      return false;
    }
    if (end >= now) {
      candidate = Candidate{end, index};
      return true;
    }
    return false;
  }
  if (start >= now && start < candidate->time)
    candidate = Candidate{start, index};
  else if (end >= now && end < candidate->time)
    candidate = Candidate{end, index};
  return false;
}

bool teacher_not_in_classroom(Cache& world, int character_id, Character& c) {
  if (!judge_attend_class_today(world, character_id) || c.classroom.empty()) return true;
  const CivilTime time = behaviour_time(c);
  const int now = clock_face(time);
  const SchoolPhase grade = get_character_school_phase(world, character_id);
  auto phases = course_time_table_data(world).find(grade.school);
  if (phases == course_time_table_data(world).end()) return true;
  auto days = phases->second.find(grade.phase);
  if (days == phases->second.end() || !days->second.contains(time.week_day)) return true;

  std::optional<Candidate> candidate;
  for_each_period(grade.school, [&](const tables::SchoolSession& period) {
    offer(candidate, now, period.start_time, period.end_time, period.session);
  });
  const int period = candidate ? candidate->index : 0;

  auto schools = class_timetable_teacher_data(world).find(grade.school);
  if (schools == class_timetable_teacher_data(world).end()) return true;
  auto grades = schools->second.find(grade.phase);
  if (grades == schools->second.end()) return true;
  auto rooms = grades->second.find(c.classroom);
  if (rooms == grades->second.end()) return true;
  auto week = rooms->second.find(time.week_day);
  if (week == rooms->second.end()) return true;
  auto teacher = week->second.find(period);
  if (teacher == week->second.end()) return true;
  auto scene = scene_data(world).find(c.classroom);
  return scene == scene_data(world).end() || !scene->second.character_list.contains(teacher->second);
}

bool students_in_classroom(Cache& world, int character_id, Character& c) {
  if (c.age <= kOldestPupilAge) return false;
  auto timetable = teacher_school_timetable(world).find(character_id);
  if (timetable == teacher_school_timetable(world).end()) return false;
  const CivilTime time = behaviour_time(c);
  const int now = clock_face(time);
  const std::vector<TeacherTimeTable>& entries = timetable->second;
  std::optional<Candidate> candidate;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TeacherTimeTable& entry = entries[i];
    if (entry.week_day != time.week_day) continue;
    // Every entry of the day is offered: a later one may start sooner than the candidate.
    // Only an end taken as the very first candidate stops the walk.
    if (offer(candidate, now, entry.time, entry.end_time, static_cast<int>(i))) break;
  }
  if (!candidate) return false;
  const std::string room = scene_path_string(entries[candidate->index].class_room);
  auto students = classroom_students_data(world).find(room);
  auto scene = scene_data(world).find(room);
  if (students == classroom_students_data(world).end() || scene == scene_data(world).end()) return false;
  for (int student : students->second)
    if (scene->second.character_list.contains(student)) return true;
  return false;
}

bool class_time_approaching(Cache& world, int character_id, Character& c) {
  constexpr int kSoonMinutes = 30;
  const CivilTime time = behaviour_time(c);
  const int now = clock_face(time);
  std::optional<int> next;
  auto take = [&](int start) {
    if (start > now && (!next || start < *next)) next = start;
  };
  if (c.age <= kOldestPupilAge) {
    for_each_period(lesson_school_for_age(c.age), [&](const tables::SchoolSession& period) { take(period.start_time); });
  } else if (auto timetable = teacher_school_timetable(world).find(character_id);
             timetable != teacher_school_timetable(world).end()) {
    for (const TeacherTimeTable& entry : timetable->second)
      if (entry.week_day == time.week_day) take(entry.time);
  }
  return next && minutes_of_day(*next) - minutes_of_day(now) <= kSoonMinutes;
}

// The first food of a cafeteria kind: only that one is on the counter.
template <class Accept>
bool cafeteria_offers(const Cache& world, Accept accept) {
  for (const auto& [kind, foods] : restaurant_data(world))
    if (!foods.empty() && accept(foods.begin()->second)) return true;
  return false;
}

void register_places(Registry& registry) {
  for (const SceneTagRow& row : kSceneTagRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache& world, Character& c) {
      const Scene* scene = scene_of(world, c);
      const bool tagged = scene != nullptr && scene->scene_tag == row.tag;
      return tagged == row.in;
    });
  for (const PlaceRow& row : kPlaceRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache&, Character& c) { return position_is(c.position, row.path) == row.in; });
  add_record_premise(registry, kInGrove, Whom::kSubject,
                     [](Cache&, Character& c) { return !c.position.empty() && c.position[0] == kGroveFolder; });
  add_record_premise(registry, kNoInGrove, Whom::kSubject,
                     [](Cache&, Character& c) { return c.position.empty() || c.position[0] != kGroveFolder; });
  // A character without such a room (a teacher has no classroom) is never in it.
  for (const RoomRow& row : kRoomRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache&, Character& c) {
      const std::string& room = c.*row.room;
      // Compared name by name: no text of the path is built for the question.
      const bool inside = !room.empty() && TextEqual{}(c.position, room);
      return inside == row.in;
    });
  add_pair_premise(registry, kInTargetDormitory, [](Cache&, Character& s, Character& t) {
    return !t.dormitory.empty() && TextEqual{}(s.position, t.dormitory);
  });
}

void register_company(Registry& registry) {
  add_record_premise(registry, kInPlayerScene, Whom::kSubject, [](Cache& world, Character& c) {
    const Character* p = find_player(world);
    return p != nullptr && p->position == c.position;
  });
  for (const CompanyRow& row : kCompanyRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache& world, Character& c) {
      const Scene* scene = scene_of(world, c);
      const std::size_t count = scene == nullptr ? 0 : scene->character_list.size();
      return row.at_least <= count && count <= row.at_most;
    });
  add_record_premise(registry, kSceneCharacterOnlyPlayerAndOne, Whom::kSubject, [](Cache& world, Character& c) {
    const Scene* scene = scene_of(world, c);
    return stands_in(scene, kPlayerCharacterId) && scene->character_list.size() == 2;
  });
  for (const SceneBehaviourRow& row : kSceneBehaviourRows)
    add_subject_premise(registry, row.id, [row](Cache& world, int id, Character& c) {
      const Scene* scene = scene_of(world, c);
      if (scene == nullptr) return false;
      for (int other : scene->character_list) {
        if (other == id) continue;
        const Character* someone = find_character(world, other);
        if (someone != nullptr && someone->behavior.behavior_id == row.behavior) return true;
      }
      return false;
    });
  // Whether the player waits at the end of the character's walk.
  auto player_at_walk_end = [](Cache& world, int id, Character& c) {
    const Character* p = find_player(world);
    return id != kPlayerCharacterId && !c.behavior.move_target.empty() && p != nullptr &&
           p->position == c.behavior.move_target;
  };
  add_subject_premise(registry, kPlayerInTargetScene, player_at_walk_end);
  add_subject_premise(registry, kPlayerNotInTargetScene, [player_at_walk_end](Cache& world, int id, Character& c) {
    return id != kPlayerCharacterId && !player_at_walk_end(world, id, c);
  });
  add_subject_premise(registry, kHasNoCharacterScene,
                      [](Cache& world, int, Character&) { return !no_character_scene_set(world).empty(); });
  add_subject_premise(registry, kTeacherNoInClassroom, teacher_not_in_classroom);
  // Through the registry, so a later replacement of the one changes both. The registry is
  // filled once at start-up and lives as long as the game, so it may be held by reference.
  add_subject_premise(registry, kTeacherInClassroom, [&registry](Cache& world, int id, Character&) {
    return registry.handle_premise(std::string(kTeacherNoInClassroom), world, id) == 0;
  });
  add_subject_premise(registry, kHaveStudentsInClassroom, students_in_classroom);
}

void register_times(Registry& registry) {
  for (const SunPhaseRow& row : kMealRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache& world, Character& c) {
      return get_sun_time(world, c.behavior.start_time) == row.phase;
    });
  for (const HourRow& row : kHourRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache&, Character& c) { return hour_in(behaviour_time(c).hour, row); });
  add_subject_premise(registry, kAttendClassToday,
                      [](Cache& world, int id, Character&) { return judge_attend_class_today(world, id) != 0; });
  add_subject_premise(registry, kInClassTime,
                      [](Cache& world, int id, Character&) { return judge_character_in_class_time(world, id).in_class == 1; });
  add_subject_premise(registry, kNotInClassTime,
                      [](Cache& world, int id, Character&) { return judge_character_in_class_time(world, id).in_class == 0; });
  add_subject_premise(registry, kApproachingClassTime, class_time_approaching);
  add_record_premise(registry, kTonightIsFullMoon, Whom::kSubject, [](Cache& world, Character& c) {
    const int phase = get_moon_phase(world, behaviour_moment_or_clock(world, c));
    for (int full : kFullMoonPhases)
      if (phase == full) return true;
    return false;
  });
  for (const SeasonRow& row : kSeasonRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache& world, Character& c) {
      return get_season(behaviour_moment_or_clock(world, c)) == row.season;
    });
}

void register_cafeteria(Registry& registry) {
  add_subject_premise(registry, kCafeteriaHasFood, [](Cache& world, int, Character&) {
    return cafeteria_offers(world, [](const Food& food) { return food.eat; });
  });
  add_subject_premise(registry, kCafeteriaHasDrink, [](Cache& world, int, Character&) {
    return cafeteria_offers(world, [](const Food& food) { return food.eat && food.feel.contains(kThirstStatus); });
  });
}

}  // namespace

void register_scene_premises(Registry& registry) {
  register_places(registry);
  register_company(registry);
  register_times(registry);
  register_cafeteria(registry);
}

}  // namespace velmora
