// Machines that start an activity where the character stands: with a partner drawn from the
// scene, alone, or in a lesson that lasts until its slot ends.
#include <algorithm>

#include "character/relation_groups.h"
#include "core/behavior_ids.h"
#include "core/character_lookup.h"
#include "core/character_record.h"
#include "core/character_target.h"
#include "core/place_records.h"
#include "core/world_tables.h"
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

// Past this many gone characters, reading a scene's occupants is as cheap as placing them.
constexpr std::size_t kGonePlacedAtMost = 64;

// Anyone but the character itself and the gone, drawn by place in the scene's list: the k-th
// candidate is the k-th occupant once the places skipped before it are counted in. The same
// draw as a walk over the occupants, without reading their records.
std::optional<int> anyone_by_place(Cache& world, int character_id, const OrderedSet<int>& occupants,
                                   MachineScratch& scratch) {
  auto& skipped = scratch.skipped;
  skipped.clear();
  auto skip = [&](int id) {
    if (auto found = occupants.find(id); found != occupants.end())
      skipped.push_back(static_cast<std::size_t>(found - occupants.begin()));
  };
  skip(character_id);
  for (int gone : scratch.gone) skip(gone);
  std::sort(skipped.begin(), skipped.end());
  skipped.erase(std::unique(skipped.begin(), skipped.end()), skipped.end());
  const std::size_t count = occupants.size() - skipped.size();
  if (count == 0) return std::nullopt;
  std::size_t place = machine_pick(world, count);
  for (std::size_t gap : skipped) {
    if (gap > place) break;
    ++place;
  }
  return *(occupants.begin() + static_cast<std::ptrdiff_t>(place));
}

// The living of a relation group who are in the scene, in the scene's order: found from the
// character's relations, which are few beside a crowded room. Nothing when the relations
// outnumber the occupants, and the occupants are read instead.
bool group_by_place(Cache& world, const Character& character, int character_id, RelationGroup group,
                    const OrderedSet<int>& occupants, MachineScratch& scratch) {
  std::size_t members = 0;
  for (int social = group.lowest; social <= group.highest; ++social)
    if (auto found = character.social_contact.find(social); found != character.social_contact.end())
      members += found->second.size();
  if (members > occupants.size()) return false;
  auto& placed = scratch.present;  // (place, id) here
  placed.clear();
  for (int social = group.lowest; social <= group.highest; ++social) {
    auto found = character.social_contact.find(social);
    if (found == character.social_contact.end()) continue;
    for (int other : found->second) {
      if (other == character_id) continue;
      auto here = occupants.find(other);
      if (here == occupants.end()) continue;
      const Character* record = character_by_id(world, other);
      if (record == nullptr || record->dead) continue;
      placed.emplace_back(static_cast<int>(here - occupants.begin()), record);
    }
  }
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  placed.erase(std::unique(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               placed.end());
  scratch.candidates.clear();
  for (const auto& [place, record] : placed) scratch.candidates.push_back(*(occupants.begin() + place));
  return true;
}

// A partner among the others in the character's scene; the dead are no company.
std::optional<int> partner_in_scene(Cache& world, int character_id, Partners who, MachineScratch& scratch) {
  const Character& character = character_record(world, character_id);
  auto scene = scene_data(world).find(character.position);
  if (scene == scene_data(world).end()) return std::nullopt;
  const OrderedSet<int>& occupants = scene->second.character_list;
  if (who == Partners::everyone && scratch.gone_known && scratch.gone.size() <= kGonePlacedAtMost)
    return anyone_by_place(world, character_id, occupants, scratch);
  if (who != Partners::everyone && scratch.gone_known) {
    const RelationGroup group = who == Partners::liked ? relation_group::kLiked : relation_group::kDisliked;
    if (group_by_place(world, character, character_id, group, occupants, scratch)) {
      if (scratch.candidates.empty()) return std::nullopt;
      return scratch.candidates[machine_pick(world, scratch.candidates.size())];
    }
  }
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
  Character& character = character_record(world, character_id);
  const LessonSpan span = pupil_lesson_at(world, character_id, character.behavior.start_time);
  character.behavior.course_id = span.course;
  start_behavior(world, character_id, ATTEND_CLASS, span.minutes);
}

// Until the end of the slot running now, with its course; the room is the slot's, the
// teacher's own record is left as it is.
void teach_a_lesson(Cache& world, int character_id) {
  Character& character = character_record(world, character_id);
  const LessonSpan span = teacher_lesson_at(world, character_id, character.behavior.start_time);
  character.behavior.course_id = span.course;
  start_behavior(world, character_id, TEACHING, span.minutes);
}

}  // namespace

void know_who_is_gone(const Cache& world, MachineScratch& scratch) {
  scratch.gone.clear();
  for (const auto& [id, character] : character_data(world))
    if (character.dead) scratch.gone.push_back(id);
  for (const auto& [path, scene] : scene_data(world))
    for (int id : scene.character_list)
      if (!character_data(world).contains(id)) scratch.gone.push_back(id);
  scratch.gone_known = true;
}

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
    character_record(world, character_id).behavior.course_id = random_grade_course(world, character_id);
    start_behavior(world, character_id, SELF_STUDY, 10);
  });
  registry.add_state_machine("attend_class", start_attending_class);
  registry.add_state_machine("teach_a_lesson", teach_a_lesson);
}

}  // namespace velmora
