#include "settle/experience_effects.h"

#include <iterator>
#include <string>

#include "core/character_record.h"
#include "core/place_records.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "settle/effect_support.h"
#include "world/map_path.h"
#include "world/school_timetable.h"
#include "world/teaching_slot.h"

namespace velmora {

namespace {

using namespace settle;

struct Skill {
  const char* stem;
  int id;
};

// Knowledge ids in id order; 9 is reserved and has no effects.
constexpr Skill kKnowledges[] = {
    {"ethic", 0},         {"morality", 1},        {"literature", 2},    {"poetry", 3},
    {"history", 4},       {"art", 5},             {"music", 6},         {"religion", 7},
    {"faith", 8},         {"computer", 10},       {"performance", 11},  {"eloquence", 12},
    {"painting", 13},     {"shoot", 14},          {"singing", 15},      {"write_music", 16},
    {"cooking", 17},      {"dance", 18},          {"tailor", 19},       {"tactics", 20},
    {"swimming", 21},     {"manufacture", 22},    {"first_aid", 23},    {"anatomy", 24},
    {"play_music", 25},   {"programming", 26},    {"hacker", 27},       {"write", 28},
    {"transaction", 29},  {"ceremony", 30},       {"motion", 31},       {"mechanics", 32},
    {"electronics", 33},  {"computer_science", 34}, {"cryptography", 35}, {"chemistry", 36},
    {"biology", 37},      {"mathematics", 38},    {"astronomy", 39},    {"physics", 40},
    {"geography", 41},    {"geology", 42},        {"ecology", 43},      {"zoology", 44},
    {"botany", 45},       {"entomology", 46},     {"microbiology", 47}, {"virology", 48},
    {"becteriology", 49}, {"mycology", 50},       {"pharmacy", 51},     {"meteorology", 52},
    {"law_science", 53},  {"linguistics", 54},    {"apothecary", 55},   {"parapsychologies", 56},
    {"numerology", 57},   {"practise_divination", 58}, {"prophecy", 59}, {"astrology", 60},
    {"demonology", 61},   {"ritual", 62},
};

constexpr Skill kLanguages[] = {
    {"chinese", 0}, {"english", 1}, {"french", 2},  {"spanish", 3},         {"arabic", 4},
    {"russian", 5}, {"japanese", 6}, {"hindi", 7},  {"old_latin", 8},       {"latin", 9},
    {"ancient_chinese", 10}, {"old_sinitic", 11},
};

struct ExperienceSize {
  const char* name;
  double per_minute;  // experience per minute at interest 1
};

constexpr ExperienceSize kExperienceSizes[] = {{"small", 0.01}, {"medium", 0.05}, {"large", 0.1}};

// A base experience is what a lesson of this many minutes gives at interest 1.
constexpr double kLessonMinutes = 45;
// A teacher passes on this share of its own experience per lesson.
constexpr double kTeachingShare = 1.0 / 1000;

// Where a kind of skill lives on a character, on the change record and in the course table.
struct SkillKind {
  OrderedMap<int, double> Character::* values;
  OrderedMap<int, double> Character::* interests;
  OrderedMap<int, double> CharacterStatusChange::* recorded;
  ById2<double> GameData::* course_table;  // course -> skill -> base experience
};

constexpr SkillKind kKnowledgeKind{&Character::knowledge, &Character::knowledge_interest,
                                   &CharacterStatusChange::knowledge,
                                   &GameData::config_course_knowledge_experience_data};
constexpr SkillKind kLanguageKind{&Character::language, &Character::language_interest,
                                  &CharacterStatusChange::language,
                                  &GameData::config_course_language_experience_data};

void fixed_gain(const SkillKind& kind, int skill_id, double per_minute, bool on_target, Cache& world,
                int character_id, int add_time, CharacterStatusChange& change) {
  Character* actor = timed_actor(world, character_id, add_time);
  if (!actor) return;
  Character* learner = on_target ? living_target(world, *actor, character_id) : actor;
  if (!learner) return;
  const double gain = per_minute * add_time * interest_in(learner->*kind.interests, skill_id);
  (learner->*kind.values)[skill_id] += gain;
  if (!on_target) (change.*kind.recorded)[skill_id] += gain;
}

// The skills a course teaches with their base experience; nothing for an unknown course.
const OrderedMap<int, double>* course_skills(const SkillKind& kind, int course_id) {
  const auto& table = game_data().*kind.course_table;
  auto found = table.find(course_id);
  return found == table.end() ? nullptr : &found->second;
}

void attend_class(Cache& world, int character_id, int add_time, CharacterStatusChange& change) {
  Character* actor = timed_actor(world, character_id, add_time);
  if (!actor) return;
  for (const SkillKind* kind : {&kKnowledgeKind, &kLanguageKind}) {
    const auto* skills = course_skills(*kind, actor->behavior.course_id);
    if (!skills) continue;
    // The course lists its skills in the order the character's maps mostly hold them.
    std::size_t interest_hint = 0, value_hint = 0, recorded_hint = 0;
    for (const auto& [skill_id, base] : *skills) {
      const double gain = base / kLessonMinutes * add_time * interest_from(actor->*kind->interests, skill_id, interest_hint);
      entry_from(actor->*kind->values, skill_id, value_hint) += gain;
      entry_from(change.*kind->recorded, skill_id, recorded_hint) += gain;
    }
  }
}

// A language is passed on at the rate of the teacher's own interest in it, not the pupil's
// as for a knowledge: the language taught is the teacher's, and so is the ease of it.
double language_teaching_interest(const Character& teacher, const Character& /*pupil*/, int language_id,
                                  std::size_t& hint) {
  return interest_from(teacher.language_interest, language_id, hint);
}

double knowledge_teaching_interest(const Character& /*teacher*/, const Character& pupil, int knowledge_id,
                                   std::size_t& hint) {
  return interest_from(pupil.knowledge_interest, knowledge_id, hint);
}

// A pupil gains a share of the teacher's experience in each skill of the course. The
// teacher's entry is read first and, as a map look-up with [], added at 0 when missing.
template <class Interest>
void pass_on(const SkillKind& kind, const OrderedMap<int, double>& skills, Character& teacher, Character& pupil,
             Interest interest) {
  std::size_t teacher_hint = 0, pupil_hint = 0, interest_hint = 0;
  for (const auto& [skill_id, base] : skills) {
    const double known = entry_from(teacher.*kind.values, skill_id, teacher_hint);
    const double gain = known * kTeachingShare * interest(teacher, pupil, skill_id, interest_hint);
    entry_from(pupil.*kind.values, skill_id, pupil_hint) += gain;
  }
}

// The pupils of the room of the lesson being taught who are there: the teacher's slot running
// when the lesson began. The lesson's length does not matter, only which skills the course
// covers and how much of them the teacher knows.
void teach_pupils_in_classroom(Cache& world, int character_id, int add_time, CharacterStatusChange&) {
  Character* teacher = timed_actor(world, character_id, add_time);
  if (!teacher) return;
  const TeacherTimeTable* slot = teacher_slot_at(world, character_id, teacher->behavior.start_time);
  if (!slot) return;
  auto scene = scene_data(world).find(slot->class_room);
  auto pupils = classroom_students_data(world).find(slot->class_room);
  if (scene == scene_data(world).end() || pupils == classroom_students_data(world).end()) return;
  const int course_id = teacher->behavior.course_id;
  const auto* knowledges = course_skills(kKnowledgeKind, course_id);
  const auto* languages = course_skills(kLanguageKind, course_id);
  if (!knowledges && !languages) return;
  for (int pupil_id : scene->second.character_list) {
    if (pupil_id == character_id || !pupils->second.contains(pupil_id)) continue;
    Character* pupil = find_character(world, pupil_id);
    if (!pupil) continue;
    if (knowledges) pass_on(kKnowledgeKind, *knowledges, *teacher, *pupil, knowledge_teaching_interest);
    if (languages) pass_on(kLanguageKind, *languages, *teacher, *pupil, language_teaching_interest);
  }
}

void register_family(Registry& registry, const SkillKind& kind, const Skill* first, const Skill* last) {
  for (bool on_target : {false, true})
    for (const ExperienceSize& size : kExperienceSizes)
      for (const Skill* skill = first; skill != last; ++skill) {
        const std::string id = std::string(on_target ? "target_" : "") + "add_" + size.name + "_" + skill->stem +
                               "_experience";
        const int skill_id = skill->id;
        const double per_minute = size.per_minute;
        registry.add_settle_behavior_effect(
            id, [&kind, skill_id, per_minute, on_target](Cache& world, int character_id, int add_time,
                                                        CharacterStatusChange& change, long long) {
              fixed_gain(kind, skill_id, per_minute, on_target, world, character_id, add_time, change);
            });
      }
}

}  // namespace

void register_experience_effects(Registry& registry) {
  register_family(registry, kKnowledgeKind, std::begin(kKnowledges), std::end(kKnowledges));
  register_family(registry, kLanguageKind, std::begin(kLanguages), std::end(kLanguages));
  registry.add_settle_behavior_effect(
      "add_small_attend_class_experience",
      [](Cache& world, int character_id, int add_time, CharacterStatusChange& change, long long) {
        attend_class(world, character_id, add_time, change);
      });
  registry.add_settle_behavior_effect(
      "add_students_course_experience_for_in_classroom",
      [](Cache& world, int character_id, int add_time, CharacterStatusChange& change, long long) {
        teach_pupils_in_classroom(world, character_id, add_time, change);
      });
}

}  // namespace velmora
