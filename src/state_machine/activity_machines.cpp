// Machines that start an activity where the character stands: with a partner drawn from the
// scene, alone, or in a lesson that lasts until its slot ends.
#include "core/behavior_ids.h"
#include "core/cache.h"
#include "core/character_lookup.h"
#include "core/character_target.h"
#include "data/game_data.h"
#include "state_machine/machine_support.h"
#include "state_machine/state_machines.h"
#include "world/calendar.h"
#include "world/map_path.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

using namespace behavior;

enum class Partners { everyone, liked, disliked };

bool in_classes(const Character& character, int other, std::initializer_list<int> classes) {
  for (int social : classes)
    if (auto found = character.social_contact.find(social); found != character.social_contact.end() &&
                                                              found->second.contains(other))
      return true;
  return false;
}

// A partner among the others in the character's scene; the dead are no company.
std::optional<int> partner_in_scene(Cache& world, int character_id, Partners who, MachineScratch& scratch) {
  const Character& character = world.character_data.at(character_id);
  auto scene = world.scene_data.find(get_map_system_path_str(character.position));
  if (scene == world.scene_data.end()) return std::nullopt;
  // The records are looked up in one pass and read in the next so that the reads overlap.
  auto& present = scratch.present;
  auto& candidates = scratch.candidates;
  present.clear();
  candidates.clear();
  for (int other : scene->second.character_list) {
    if (other == character_id) continue;
    if (const Character* found = character_by_id(world, other)) {
      __builtin_prefetch(&found->dead);
      present.emplace_back(other, found);
    }
  }
  for (const auto& [other, found] : present) {
    if (found->dead) continue;
    if (who == Partners::liked && !in_classes(character, other, {6, 7, 8, 9, 10})) continue;
    if (who == Partners::disliked && !in_classes(character, other, {0, 1, 2, 3, 4})) continue;
    candidates.push_back(other);
  }
  if (candidates.empty()) return std::nullopt;
  return candidates[machine_pick(world, candidates.size())];
}

struct PartnerMachine {
  const char* id;
  Partners who;
  int behavior;
  int minutes;
};

constexpr PartnerMachine kPartnerMachines[] = {
    {"chat_rand_character", Partners::everyone, CHAT, 10},
    {"chat_like_character", Partners::liked, CHAT, 10},
    {"sing_rand_character", Partners::everyone, SINGING, 5},
    {"play_piano_rand_character", Partners::everyone, PLAY_PIANO, 30},
    {"abuse_to_dislike_target_in_scene", Partners::disliked, ABUSE, 10},
};

struct SoloMachine {
  const char* id;
  int behavior;
  int minutes;
};

constexpr SoloMachine kSoloMachines[] = {
    {"play_piano", PLAY_PIANO, 30}, {"singing", SINGING, 5}, {"play_guitar", PLAY_GUITAR, 10},
    {"dance", DANCE, 10},           {"sleep", SLEEP, 480},   {"rest", REST, 10},
    {"wear_clothing", WEAR, 2},
};

void start_attending_class(Cache& world, int character_id) {
  Character& character = world.character_data.at(character_id);
  const int now = clock_face(to_civil_time(character.behavior.start_time));
  const SchoolPhase grade = get_character_school_phase(world, character_id);
  int minutes = 0;
  for (const auto& [cid, session] : game_data().config_school_session)
    if (session.school_id == grade.school && session.start_time <= now && now <= session.end_time) {
      minutes = minutes_of_day(session.end_time) - minutes_of_day(now) + 1;
      break;
    }
  character.behavior.course_id = random_grade_course(world, character_id);
  start_behavior(world, character_id, ATTEND_CLASS, minutes);
}

void teach_a_lesson(Cache& world, int character_id) {
  Character& character = world.character_data.at(character_id);
  const CivilTime start = to_civil_time(character.behavior.start_time);
  const int now = clock_face(start);
  const int week_day = start.week_day;
  int minutes = 0, course = 0;
  if (auto slots = world.teacher_school_timetable.find(character_id); slots != world.teacher_school_timetable.end())
    for (const TeacherTimeTable& slot : slots->second)
      if (slot.week_day == week_day && slot.time <= now && now <= slot.end_time) {
        minutes = minutes_of_day(slot.end_time) - minutes_of_day(now) + 1;
        course = slot.course;
        // The teacher's classroom is the one of the lesson at hand: teaching reaches the
        // pupils present there.
        character.classroom = get_map_system_path_str(slot.class_room);
        break;
      }
  character.behavior.course_id = course;
  start_behavior(world, character_id, TEACHING, minutes);
}

}  // namespace

void register_activity_machines(Registry& registry) {
  for (const PartnerMachine& machine : kPartnerMachines)
    registry.add_state_machine(machine.id, [machine](Cache& world, int character_id, MachineScratch& scratch) {
      auto partner = partner_in_scene(world, character_id, machine.who, scratch);
      if (!partner) return;
      set_target_character(world, character_id, *partner);
      start_behavior(world, character_id, machine.behavior, machine.minutes);
    });
  for (const SoloMachine& machine : kSoloMachines)
    registry.add_state_machine(machine.id, [machine](Cache& world, int character_id) {
      start_behavior(world, character_id, machine.behavior, machine.minutes);
    });
  registry.add_state_machine("self_study", [](Cache& world, int character_id) {
    world.character_data.at(character_id).behavior.course_id = random_grade_course(world, character_id);
    start_behavior(world, character_id, SELF_STUDY, 10);
  });
  registry.add_state_machine("attend_class", start_attending_class);
  registry.add_state_machine("teach_a_lesson", teach_a_lesson);
}

}  // namespace velmora
