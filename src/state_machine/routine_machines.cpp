// Machines of the school day that the town adds to the catalogue: sleeping until morning,
// washing up, ball games and swimming, walks that keep out of other people's bedrooms, a
// teacher's way to its lesson and its office, and a cafeteria that serves portions.
#include <algorithm>
#include <array>
#include <string_view>

#include "character/food.h"
#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/text_key.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "state_machine/machine_support.h"
#include "state_machine/state_machines.h"
#include "world/calendar.h"
#include "world/class_time.h"
#include "world/map_loader.h"
#include "world/teaching_slot.h"

namespace velmora {

namespace {

using namespace behavior;

constexpr int kWakeUpHour = 6;
constexpr int kShortestSleep = 30;
constexpr int kLongestSleep = 600;
constexpr int kBasketball = 0;
constexpr int kFootball = 1;

// Bedrooms belong to the people who sleep there; strolls and random walks never end in one.
constexpr std::array<std::string_view, 4> kPrivateTags{"MaleDormitory", "FemaleDormitory", "TeacherDormitory",
                                                       "Basement"};

bool is_private(const std::string& tag) {
  return std::find(kPrivateTags.begin(), kPrivateTags.end(), tag) != kPrivateTags.end();
}

// The k-th scene open to everybody, counting through the tags in their order.
const std::string* nth_public_scene(std::size_t k) {
  for (const auto& [tag, scenes] : place_data()) {
    if (is_private(tag)) continue;
    if (k < scenes.size()) return &scenes[k];
    k -= scenes.size();
  }
  return nullptr;
}

// A scene open to everybody other than the one the character stands on, drawn at random.
void move_to_rand_public_scene(Cache& world, int character_id) {
  const ScenePath& here = character_record(world, character_id).position;
  std::size_t count = 0;
  for (const auto& [tag, scenes] : place_data())
    if (!is_private(tag)) count += scenes.size();
  if (count < 2) return;
  std::size_t pick = machine_pick(world, count);
  const std::string* scene = nth_public_scene(pick);
  if (scene != nullptr && TextEqual{}(here, *scene)) scene = nth_public_scene((pick + 1) % count);
  if (scene != nullptr) walk_to(world, character_id, std::string_view(*scene));
}

void move_to_tagged(Cache& world, int character_id, std::string_view tag) {
  auto scenes = place_data().find(std::string(tag));
  if (scenes == place_data().end() || scenes->second.empty()) return;
  walk_to(world, character_id, std::string_view(scenes->second[machine_pick(world, scenes->second.size())]));
}

void move_to_teaching_classroom(Cache& world, int character_id) {
  const Character& teacher = character_record(world, character_id);
  const long long moment = behaviour_moment_or_clock(world, teacher);
  const TeacherTimeTable* slot = teacher_slot_now_or_next(world, character_id, moment);
  if (slot != nullptr && !slot->class_room.empty()) walk_to(world, character_id, slot->class_room);
}

void move_to_office(Cache& world, int character_id) {
  if (auto office = teacher_office(world, character_id)) walk_to(world, character_id, std::string_view(*office));
}

// Sleep lasts until the next morning's waking hour, so a late sleeper still wakes for the
// first lesson; an early one sleeps no longer than a long night.
void sleep_until_morning(Cache& world, int character_id) {
  const CivilTime civil = to_civil_time(behaviour_moment_or_clock(world, character_record(world, character_id)));
  int minutes = kWakeUpHour * 60 - minutes_of_day(clock_face(civil));
  if (minutes <= 0) minutes += 24 * 60;
  start_behavior(world, character_id, SLEEP, std::clamp(minutes, kShortestSleep, kLongestSleep));
}

// Waiting for the bell: a rest that ends when the next lesson of the day begins, so that a
// break never makes anyone late. A pupil waits for its school's next period, a teacher for
// its own next lesson; nothing to wait for leaves the character idle.
void wait_for_lesson(Cache& world, int character_id) {
  const Character& character = character_record(world, character_id);
  const long long moment = behaviour_moment_or_clock(world, character);
  const CivilTime civil = to_civil_time(moment);
  const int now = clock_face(civil);
  int next = -1;
  auto take = [&](int start) {
    if (start > now && (next < 0 || start < next)) next = start;
  };
  if (character.age <= kOldestPupilAge) {
    const int school = lesson_school_for_age(character.age);
    for (const auto& [cid, session] : game_data().config_school_session)
      if (session.school_id == school) take(session.start_time);
  } else if (const TeacherTimeTable* slot = teacher_slot_now_or_next(world, character_id, moment)) {
    take(slot->time);
  }
  if (next < 0) return;
  const int minutes = minutes_of_day(next) - minutes_of_day(now);
  start_behavior(world, character_id, REST, std::clamp(minutes, 1, 30));
}

// Buys a portion of a kind whose item on the counter `wanted` accepts, the kind drawn among
// them and then one of its items; the counter serves as it serves everybody.
template <class Wanted>
void buy_portion(Cache& world, int character_id, Wanted wanted) {
  const Character& buyer = character_record(world, character_id);
  std::vector<std::size_t> kinds;
  std::size_t index = 0;
  for (const auto& [kind, items] : restaurant_data(world)) {
    const bool offered = !items.empty() && cafeteria_serves(buyer, items.begin()->second);
    if (offered && wanted(items.begin()->second)) kinds.push_back(index);
    ++index;
  }
  if (kinds.empty()) return;
  auto kind = restaurant_data(world).begin() + static_cast<std::ptrdiff_t>(kinds[machine_pick(world, kinds.size())]);
  auto item = kind->second.nth(machine_pick(world, kind->second.size()));
  const TextOrNumber key = kind->first;
  const std::string uid = item->first;
  if (serve_cafeteria_portion(world, character_id, key, uid)) spend_a_minute(world, character_id);
}

bool is_edible(const Food& food) { return food.eat; }
bool is_quenching(const Food& food) { return food.eat && food.feel.contains(kThirstStatus); }

bool is_meal(const Food& food) {
  return food.eat && feel_of(food, kHungerStatus) > 0 && feel_of(food, kHungerStatus) >= feel_of(food, kThirstStatus);
}

// A bite from the bag that already knows what it is: the food's name and quality are on
// the behaviour from its start, so the meal's texts name the food being eaten rather than
// the one before. Eating sets them again to the same values.
void eat_from_bag(Cache& world, int character_id, bool drinks) {
  Character& eater = character_record(world, character_id);
  std::vector<const Food*> wanted, fallback;
  for (const auto& [uid, food] : eater.food_bag) {
    if (!food.eat) continue;
    const double hunger = feel_of(food, kHungerStatus), thirst = feel_of(food, kThirstStatus);
    if (!drinks && hunger > 0) wanted.push_back(&food);
    if (drinks && thirst > 0) (hunger > thirst ? fallback : wanted).push_back(&food);
  }
  if (wanted.empty()) wanted.swap(fallback);
  if (wanted.empty()) return;
  const Food& chosen = *wanted[machine_pick(world, wanted.size())];
  eater.behavior.eat_food = chosen;
  eater.behavior.food_name = get_food_name(world, chosen);
  eater.behavior.food_quality = chosen.quality;
  start_behavior(world, character_id, EAT, 1);
}

struct SoloRow {
  const char* id;
  int behavior;
  int minutes;
};
constexpr SoloRow kSoloRows[] = {{"wash", WASH, 10}, {"play_ball", PLAY_BALL, 30}, {"swim", SWIM, 30}};

struct TagWalkRow {
  const char* id;
  const char* tag;
};
constexpr TagWalkRow kTagWalkRows[] = {{"move_to_playground", "Playground"},
                                       {"move_to_swimming_pool", "SwimmingPool"},
                                       {"move_to_reading_room", "ReadingRoom"}};

}  // namespace

void register_routine_machines(Registry& registry) {
  for (const SoloRow& row : kSoloRows)
    registry.add_state_machine(row.id, [row](Cache& world, int character_id) {
      start_behavior(world, character_id, row.behavior, row.minutes);
    });
  for (const TagWalkRow& row : kTagWalkRows)
    registry.add_state_machine(row.id, [row](Cache& world, int character_id) { move_to_tagged(world, character_id, row.tag); });
  registry.add_state_machine("sleep_until_morning", sleep_until_morning);
  registry.add_state_machine("wait_for_lesson", wait_for_lesson);
  registry.add_state_machine("move_to_rand_public_scene", move_to_rand_public_scene);
  registry.add_state_machine("move_to_teaching_classroom", move_to_teaching_classroom);
  registry.add_state_machine("move_to_office", move_to_office);
  registry.add_state_machine("buy_meal_at_cafeteria",
                             [](Cache& world, int character_id) { buy_portion(world, character_id, is_meal); });
  registry.add_state_machine("buy_drink_at_cafeteria",
                             [](Cache& world, int character_id) { buy_portion(world, character_id, is_drink); });
  // The catalogue's own cafeteria machines buy at the same counter: anything edible, or
  // anything edible that quenches thirst.
  registry.add_state_machine("buy_rand_food_at_cafeteria",
                             [](Cache& world, int character_id) { buy_portion(world, character_id, is_edible); });
  registry.add_state_machine("buy_rand_drinks_at_cafeteria", [](Cache& world, int character_id) {
    buy_portion(world, character_id, is_quenching);
  });
  registry.add_state_machine("eat_from_bag", [](Cache& world, int character_id) { eat_from_bag(world, character_id, false); });
  registry.add_state_machine("drink_from_bag", [](Cache& world, int character_id) { eat_from_bag(world, character_id, true); });
  registry.add_state_machine("buy_ball", [](Cache& world, int character_id) {
    character_record(world, character_id).item.insert(machine_pick(world, 2) == 0 ? kBasketball : kFootball);
    spend_a_minute(world, character_id);
  });
}

}  // namespace velmora
