// Machines that start an activity where the character stands: with a partner drawn from the
// scene, alone, or in a lesson that lasts until its slot ends.
#include "character/relation_groups.h"
#include "core/behavior_ids.h"
#include "core/cache.h"
#include "core/character_lookup.h"
#include "core/character_target.h"
#include "state_machine/machine_support.h"
#include "state_machine/state_machines.h"
#include "world/class_time.h"
#include "world/map_path.h"
#include "world/school_timetable.h"

namespace velmora {

namespace {

using namespace behavior;

enum class Partners { everyone, liked, disliked };

bool in_group(const Character& character, int other, RelationGroup group) {
  for (int social = group.lowest; social <= group.highest; ++social)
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
    if (who == Partners::liked && !in_group(character, other, relation_group::kLiked)) continue;
    if (who == Partners::disliked && !in_group(character, other, relation_group::kDisliked)) continue;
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

// Until the end of the lesson of the moment, learning the course the class timetable gives
// it, as the player does: the teacher in front of the class teaches that one.
void start_attending_class(Cache& world, int character_id) {
  Character& character = world.character_data.at(character_id);
  const LessonSpan span = pupil_lesson_at(world, character_id, character.behavior.start_time);
  character.behavior.course_id = span.course;
  start_behavior(world, character_id, ATTEND_CLASS, span.minutes);
}

// Until the end of the slot running now, with its course; the room is the slot's, the
// teacher's own record is left as it is.
void teach_a_lesson(Cache& world, int character_id) {
  Character& character = world.character_data.at(character_id);
  const LessonSpan span = teacher_lesson_at(world, character_id, character.behavior.start_time);
  character.behavior.course_id = span.course;
  start_behavior(world, character_id, TEACHING, span.minutes);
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
