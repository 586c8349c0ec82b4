// Ids that name rows of other tables must name existing rows. Each reference is one line
// below: the referring field and the table it points into.
#include "data/check_families.h"
#include "data/check_rows.h"

namespace velmora::check {

namespace {

using namespace tables;

// Row and Target are both deduced from the call: the member pointer decides which table is read,
// the target map which table name the message carries. Only int members fit, and a member absent
// from Row::fields would be printed as "?". The targets come from the leniently loaded data, so a
// row that load skipped counts as absent and references to it are reported too.
template <class Row, class Target>
void refer(const DataCheckInput& input, DataProblems& out, int Row::* member,
           const ById<Target>& targets) {
  for (const auto& read : rows_of<Row>(input)) {
    const int id = read.row.*member;
    if (targets.contains(id)) continue;
    out.push_back(row_problem(input, read,
                              std::string(field_name(member)) + " " + std::to_string(id) +
                                  " names no " + table_name<Target>() + " row"));
  }
}

// A course's experience goes to a knowledge (skill_type 0) or to a language (any other).
void refer_skills(const DataCheckInput& input, DataProblems& out) {
  // The target table depends on another field of the same row, which a single member pointer can't
  // express, hence a function apart from refer. For example, skill 7 with skill_type 2 is looked
  // up in config_language, and if absent gives "skill 7 names no Language row (skill_type 2)".
  for (const auto& read : rows_of<CourseSkillExperience>(input)) {
    const CourseSkillExperience& row = read.row;
    const bool knowledge = row.skill_type == 0;
    const bool found = knowledge ? input.data.config_knowledge.contains(row.skill)
                                 : input.data.config_language.contains(row.skill);
    if (found) continue;
    out.push_back(row_problem(input, read,
                              "skill " + std::to_string(row.skill) + " names no " +
                                  (knowledge ? "Knowledge" : "Language") + " row (skill_type " +
                                  std::to_string(row.skill_type) + ")"));
  }
}

}  // namespace

// The order of these calls is the order of the problem lines. A new reference needs one more call,
// with the target map keyed by the id the field holds.
void references(const DataCheckInput& input, DataProblems& out) {
  const GameData& d = input.data;
  refer(input, out, &OccupationAgeRegion::age_region, d.config_age_tem);
  refer(input, out, &OccupationBMIRegion::bmi_type, d.config_weight_tem);
  refer(input, out, &Nature::nature_type, d.config_nature_tag);
  refer(input, out, &CharacterState::type, d.config_character_state_type);
  refer(input, out, &Knowledge::type, d.config_knowledge_type);
  refer(input, out, &SchoolSession::school_id, d.config_school);
  refer(input, out, &SchoolPhaseCourse::school, d.config_school);
  refer(input, out, &SchoolPhaseCourse::course, d.config_course);
  refer(input, out, &CourseSkillExperience::course, d.config_course);
  refer_skills(input, out);
  refer(input, out, &ClothingTem::clothing_type, d.config_clothing_type);
  refer(input, out, &ClothingSuit::clothing_id, d.config_clothing_tem);
  refer(input, out, &FoodFeel::food_id, d.config_food);
  refer(input, out, &FoodFeel::feel_id, d.config_character_state);
  refer(input, out, &RecipesFormula::recipe_id, d.config_recipes);
  refer(input, out, &RecipesFormula::food_id, d.config_food);
  refer(input, out, &SolarPeriod::season, d.config_season);
}

}  // namespace velmora::check
