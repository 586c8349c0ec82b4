// Good or poor at a knowledge or a language: one rule over the experience level, applied to
// a stem per knowledge and language and to the character and its target.
#include <array>
#include <string>
#include <string_view>

#include "character/body_model.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "premise/premise_families.h"
#include "premise/premise_support.h"

namespace velmora {

namespace {

// Levels above this are good (experience 5000 and more); below the low one poor (under 1000).
constexpr int kHighLevel = 5;
// Levels 3, 4 and 5 meet neither premise, because both comparisons are strict: 6 is the first good
// level and 2 the last poor one. Not being good therefore does not mean being poor.
constexpr int kLowLevel = 3;

// The id is a key into one of two maps of the character, so it has meaning only together with its
// table: 0 is "ethic" among the knowledges and "chinese_skills" among the languages.
struct StemRow {
  int id;
  std::string_view stem;
};
// Knowledge 9 has no premises.
constexpr std::array kKnowledgeStems{
    StemRow{0, "ethic"}, StemRow{1, "morality"}, StemRow{2, "literature"}, StemRow{3, "poetry"},
    StemRow{4, "history"}, StemRow{5, "art"}, StemRow{6, "music_theory"}, StemRow{7, "religion"},
    StemRow{8, "faith"}, StemRow{10, "computer_skills"}, StemRow{11, "performance_skills"},
    StemRow{12, "eloquence_skills"}, StemRow{13, "painting_skills"}, StemRow{14, "shoot_skills"},
    StemRow{15, "singing_skills"}, StemRow{16, "write_music_skills"}, StemRow{17, "cooking_skills"},
    StemRow{18, "dance_skills"}, StemRow{19, "tailor_skills"}, StemRow{20, "tactics_skills"},
    StemRow{21, "swimming_skills"}, StemRow{22, "manufacture_skills"}, StemRow{23, "first_aid_skills"},
    StemRow{24, "anatomy_skills"}, StemRow{25, "play_music_skills"}, StemRow{26, "programming_skills"},
    StemRow{27, "hacker_skills"}, StemRow{28, "write_skills"}, StemRow{29, "transaction_skills"},
    StemRow{30, "ceremony_skills"}, StemRow{31, "motion_skills"}, StemRow{32, "mechanics_skills"},
    StemRow{33, "electronics_skills"}, StemRow{34, "computer_science_skills"}, StemRow{35, "cryptography_skills"},
    StemRow{36, "chemistry_skills"}, StemRow{37, "biology_skills"}, StemRow{38, "mathematics_skills"},
    StemRow{39, "astronomy_skills"}, StemRow{40, "physics_skills"}, StemRow{41, "geography_skills"},
    StemRow{42, "geology_skills"}, StemRow{43, "ecology_skills"}, StemRow{44, "zoology_skills"},
    StemRow{45, "botany_skills"}, StemRow{46, "entomology_skills"}, StemRow{47, "microbiology_skills"},
    StemRow{48, "virology_skills"}, StemRow{49, "becteriology_skills"}, StemRow{50, "mycology_skills"},
    StemRow{51, "pharmacy_skills"}, StemRow{52, "meteorology_skills"}, StemRow{53, "law_science_skills"},
    StemRow{54, "linguistics_skills"}, StemRow{55, "apothecary_skills"}, StemRow{56, "parapsychologies_skills"},
    StemRow{57, "numerology_skills"}, StemRow{58, "practise_divination_skills"}, StemRow{59, "prophecy_skills"},
    StemRow{60, "astrology_skills"}, StemRow{61, "demonology_skills"}, StemRow{62, "ritual_skills"},
};
// These stems go straight through pattern_ids. A language id spelled irregularly would need an
// override step like the one in knowledge_ids.
constexpr std::array kLanguageStems{
    StemRow{0, "chinese_skills"}, StemRow{1, "english_skills"},  StemRow{2, "french_skills"},
    StemRow{3, "spanish_skills"}, StemRow{4, "arabic_skills"},   StemRow{5, "russian_skills"},
    StemRow{6, "japanese_skills"}, StemRow{7, "hindi_skills"},   StemRow{8, "old_latin_skills"},
    StemRow{9, "latin_skills"},   StemRow{10, "ancient_chinese_skills"}, StemRow{11, "old_sinitic_skills"},
};

// The four premises of one knowledge, as the data files spell them; most follow the stem.
struct LevelIds {
  // Owning strings, because the ids are joined at run time and a view of a joined temporary would
  // dangle.
  std::string high, low, target_high, target_low;
};
// The stem "art" gives "art_is_height", "art_is_low", "target_art_is_height" and
// "target_art_is_low".
LevelIds pattern_ids(std::string_view stem) {
  const std::string s(stem);
  return {s + "_is_height", s + "_is_low", "target_" + s + "_is_height", "target_" + s + "_is_low"};
}
// The ids that depart from the stem, written as the files have them.
LevelIds knowledge_ids(const StemRow& row) {
  LevelIds ids = pattern_ids(row.stem);
  // Only the two low ids change here; the high ones keep "performance_skills". The number is the
  // knowledge id from the table, not the row's position, which is one less since 9 is skipped.
  if (row.id == 11) {
    ids.low = "perform_skills_is_low";
    ids.target_low = "target_perform_skills_is_low";
  } else if (row.id == 30) {
    ids.low = "ceremont_skills_is_low";  // the target form keeps the stem's spelling
  }
  return ids;
}

using ExperienceMap = OrderedMap<int, double> Character::*;

// The pointer to member selects the map, knowledge or language, so both tables share one rule. The
// conditions copy the pointer and the skill id, and so do not depend on the table row after
// registration.
void add_level_family(Registry& registry, ExperienceMap field, int skill, const LevelIds& ids) {
  // A skill the character has no entry for is not good.
  const RecordCondition high = [field, skill](Cache&, Character& c) {
    auto found = (c.*field).find(skill);
    return found != (c.*field).end() && get_experience_level_weight(found->second) > kHighLevel;
  };
  // Here a missing entry counts as poor, the opposite default to the one above, so a character who
  // never gained the skill meets the low premise.
  const RecordCondition low = [field, skill](Cache&, Character& c) {
    auto found = (c.*field).find(skill);
    return found == (c.*field).end() || get_experience_level_weight(found->second) < kLowLevel;
  };
  // One condition is registered under two ids, for the character and for its target, so both sides
  // are judged by the same limits.
  add_mirrored_premise(registry, ids.high, ids.target_high, high);
  add_mirrored_premise(registry, ids.low, ids.target_low, low);
}

}  // namespace

// With 62 knowledges and 12 languages at four ids each, this registers 296 premises. A new row in
// either table brings its four ids without further code.
void register_level_premises(Registry& registry) {
  for (const StemRow& row : kKnowledgeStems) add_level_family(registry, &Character::knowledge, row.id, knowledge_ids(row));
  for (const StemRow& row : kLanguageStems) add_level_family(registry, &Character::language, row.id, pattern_ids(row.stem));
}

}  // namespace velmora
