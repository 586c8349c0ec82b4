// The premises the school day's goals lean on: clock windows for meals, lessons that really
// take place today, a lighter appetite than hunger, and where a teacher is due. Times are
// those of the character's own behaviour, like the other time premises.
#include <array>
#include <string_view>

#include "core/behavior_ids.h"
#include "core/character_record.h"
#include "core/place_records.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "premise/premise_families.h"
#include "premise/premise_ids.h"
#include "premise/premise_support.h"
#include "world/class_time.h"
#include "world/map_path.h"
#include "world/school_day.h"
#include "world/teaching_slot.h"

namespace velmora {

namespace {

// A window of the clock face, hour x 100 + minute, both ends included; `first` > `last`
// wraps past midnight. Meals keep the clock of the school day rather than the sun's, whose
// windows drift into lessons from spring to summer.
struct ClockRow {
  std::string_view id;
  int first;
  int last;
};
constexpr std::array kClockRows{
    ClockRow{"in_breakfast_hours", 600, 729},  ClockRow{"in_lunch_hours", 1130, 1329},
    ClockRow{"in_dinner_hours", 1700, 1929},   ClockRow{"in_morning", 500, 1159},
    ClockRow{"in_afternoon", 1200, 1759},      ClockRow{"in_evening", 1800, 459},
    ClockRow{"in_after_school_hours", 1630, 2129}, ClockRow{"in_office_hours", 730, 1659},
};
bool in_window(int now, const ClockRow& row) {
  return row.first <= row.last ? row.first <= now && now <= row.last : now >= row.first || now <= row.last;
}

// An appetite below hunger and thirst proper: enough to eat or drink at a meal.
struct AppetiteRow {
  std::string_view id;
  int status;
  double above;
};
constexpr std::array kAppetiteRows{AppetiteRow{"a_little_hungry", kHungerStatus, 5},
                                   AppetiteRow{"a_little_thirsty", kThirstStatus, 5}};

// Kinds of place by their tag.
struct TagRow {
  std::string_view id;
  std::string_view tag;
  bool prefix;  // the tag only starts with it ("Office_7")
  bool in;
};
constexpr std::array kTagRows{
    TagRow{"in_office", "Office_", true, true},        TagRow{"not_in_office", "Office_", true, false},
    TagRow{"in_playground", "Playground", false, true}, TagRow{"not_in_playground", "Playground", false, false},
    TagRow{"not_in_swimming_pool", "SwimmingPool", false, false},
};
constexpr std::string_view kLibraryFolder = "13";

// Whether the character stands in the classroom of the lesson it teaches now or next today.
// Without such a lesson neither answer holds.
int teaching_room(Cache& world, int id, Character& c) {
  const TeacherTimeTable* slot = teacher_slot_now_or_next(world, id, behaviour_moment_or_clock(world, c));
  if (slot == nullptr) return -1;
  return c.position == slot->class_room ? 1 : 0;
}

}  // namespace

void register_routine_premises(Registry& registry) {
  for (const ClockRow& row : kClockRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache&, Character& c) { return in_window(clock_face(behaviour_time(c)), row); });
  for (const AppetiteRow& row : kAppetiteRows)
    add_record_premise(registry, row.id, Whom::kSubject,
                       [row](Cache&, Character& c) { return status_entry(c, row.status) > row.above; });
  for (const TagRow& row : kTagRows)
    add_record_premise(registry, row.id, Whom::kSubject, [row](Cache& world, Character& c) {
      const Scene* scene = scene_of(world, c);
      const std::string_view tag = scene == nullptr ? std::string_view() : std::string_view(scene->scene_tag);
      const bool tagged = row.prefix ? tag.substr(0, row.tag.size()) == row.tag : tag == row.tag;
      return tagged == row.in;
    });
  add_record_premise(registry, "in_library", Whom::kSubject,
                     [](Cache&, Character& c) { return !c.position.empty() && c.position[0] == kLibraryFolder; });
  add_record_premise(registry, "not_in_library", Whom::kSubject,
                     [](Cache&, Character& c) { return c.position.empty() || c.position[0] != kLibraryFolder; });
  // Balls of any kind, by the item table's tag.
  add_record_premise(registry, "no_have_ball", Whom::kSubject, [](Cache&, Character& c) {
    auto balls = game_data().config_item_tag_data.find("Ball");
    if (balls == game_data().config_item_tag_data.end()) return true;
    for (int item : c.item)
      if (balls->second.contains(item)) return false;
    return true;
  });
  // A lesson held today: the lesson hours on a school day. The hours alone also hold on the
  // days a pupil's school is closed.
  add_subject_premise(registry, "in_lesson", [](Cache& world, int id, Character&) {
    return judge_attend_class_today(world, id) != 0 && judge_character_in_class_time(world, id).in_class == 1;
  });
  add_subject_premise(registry, "not_in_lesson", [](Cache& world, int id, Character&) {
    return judge_attend_class_today(world, id) == 0 || judge_character_in_class_time(world, id).in_class == 0;
  });
  // Free of lessons for a while: no lesson now and none due within the half hour, on a day
  // with lessons; any time on a day without.
  add_subject_premise(registry, "no_lesson_soon", [&registry](Cache& world, int id, Character&) {
    if (judge_attend_class_today(world, id) == 0) return true;
    return judge_character_in_class_time(world, id).in_class == 0 &&
           registry.handle_premise("approaching_class_time", world, id) == 0;
  });
  add_subject_premise(registry, premise_id::kInTeachingClassroom,
                      [](Cache& world, int id, Character& c) { return teaching_room(world, id, c) == 1; });
  add_subject_premise(registry, premise_id::kNotInTeachingClassroom,
                      [](Cache& world, int id, Character& c) { return teaching_room(world, id, c) == 0; });
}

}  // namespace velmora
