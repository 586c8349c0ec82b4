// Loading the data file: one generic read per table, then each table's derived indexes,
// built in one place per table.
#include <stdexcept>

#include "data/game_data.h"
#include "data/table_schemas.h"

namespace velmora {

namespace {

struct NoIndex {
  template <class Row>
  void operator()(const Row&) const {}
};

template <class Row, class Key, class Index>
void store_rows(const std::vector<ReadRow<Row>>& rows, OrderedMap<Key, Row>& map, Index index) {
  for (const ReadRow<Row>& read : rows) {
    map.insert_or_assign(row_key(read.row), read.row);
    index(read.row);
  }
}

template <class Row, class Key, class Index = NoIndex>
void load_table(const TableSource& source, OrderedMap<Key, Row>& map, Index index = {}) {
  store_rows(read_table<Row>(source), map, index);
}

// A style row takes every field it lacks from the standard style (cid 0), so later readers
// see complete rows.
void complete_styles(std::vector<ReadRow<tables::FontConfig>>& rows) {
  const ReadRow<tables::FontConfig>* standard = nullptr;
  for (const auto& read : rows) {
    if (read.row.cid == 0) standard = &read;
  }
  if (standard == nullptr) return;
  const tables::FontConfig base = standard->row;
  for (auto& read : rows) copy_missing_fields(read.row, read.present, base);
}

}  // namespace

const std::vector<std::string>& game_table_names() {
  static const std::vector<std::string> names{
      "AgeTem",       "BarConfig",
      "BodyFatTem",   "CauseOfDeath",
      "CharacterState", "CharacterStateType",
      "ClothingEvaluate", "ClothingSuit",
      "ClothingTem",  "ClothingType",
      "Course",       "CourseSkillExperience",
      "EndAgeTem",    "Event",
      "FontConfig",   "Food",
      "FoodFeel",     "FoodQualityWeight",
      "HeightTem",    "HitPointTem",
      "InstructType", "Item",
      "Knowledge",    "KnowledgeType",
      "Language",     "ManaPointTem",
      "Moon",         "MoveMenuType",
      "Nature",       "NatureTag",
      "OccupationAgeRegion", "OccupationBMIRegion",
      "Recipes",      "RecipesFormula",
      "School",       "SchoolPhaseCourse",
      "SchoolSession", "Season",
      "SexTem",       "SocialType",
      "SolarPeriod",  "Status",
      "SunTime",      "SystemLanguage",
      "Target",       "WeekDay",
      "WeightTem"};
  return names;
}

GameData load_game_data(const Json& root, const GameDataSource& options) {
  const TableSource source{&root, options.file, options.translate, options.problems,
                           options.collect};
  GameData d;
  if (!root.is_object()) {
    source.fault({options.file, "", std::nullopt, "",
                  "the top level is not an object of tables (is the file valid JSON?)"});
    return d;
  }
  using namespace tables;

  load_table(source, d.config_age_tem);
  load_table(source, d.config_bar, [&](const BarConfig& r) { d.config_bar_data[r.name] = r.cid; });
  load_table(source, d.config_body_fat_tem, [&](const BodyFatTem& r) {
    d.config_body_fat_tem_data[r.sex_type][r.sub_type] = r.cid;
  });
  load_table(source, d.config_cause_of_death);
  load_table(source, d.config_character_state, [&](const CharacterState& r) {
    d.config_character_state_type_data[r.type].insert(r.cid);
  });
  load_table(source, d.config_character_state_type);
  load_table(source, d.config_clothing_evaluate, [&](const ClothingEvaluate& r) {
    d.config_clothing_evaluate_list.push_back(r.name);
  });
  load_table(source, d.config_clothing_suit, [&](const ClothingSuit& r) {
    d.config_clothing_suit_data[r.suit_type][r.sex].insert(r.clothing_id);
  });
  load_table(source, d.config_clothing_tem, [&](const ClothingTem& r) {
    d.config_clothing_type_sex_type_data[r.clothing_type][r.sex].insert(r.cid);
  });
  load_table(source, d.config_clothing_type);
  load_table(source, d.config_course);
  load_table(source, d.config_course_skill_experience, [&](const CourseSkillExperience& r) {
    auto& index = r.skill_type == 0 ? d.config_course_knowledge_experience_data
                                    : d.config_course_language_experience_data;
    index[r.course][r.skill] = r.experience;
  });
  load_table(source, d.config_end_age_tem, [&](const EndAgeTem& r) {
    d.config_end_age_tem_sex_data[r.sex] = r.end_age;
  });
  load_table(source, d.config_event, [&](const Event& r) {
    d.config_event_status_data[r.status_id][r.start].insert(r.uid);
  });
  {
    auto styles = read_table<FontConfig>(source);
    complete_styles(styles);
    store_rows(styles, d.config_font, [&](const FontConfig& r) { d.config_font_data[r.name] = r.cid; });
  }
  load_table(source, d.config_food);
  load_table(source, d.config_food_feel, [&](const FoodFeel& r) {
    d.config_food_feel_data[r.food_id][r.feel_id] = r.feel_value * 10;
  });
  load_table(source, d.config_food_quality_weight, [&](const FoodQualityWeight& r) {
    d.config_food_quality_weight_data[r.level][r.quality] = r.weight;
  });
  load_table(source, d.config_height_tem, [&](const HeightTem& r) {
    d.config_height_tem_sex_data.insert_or_assign(r.sex, r);
  });
  load_table(source, d.config_hitpoint_tem);
  load_table(source, d.config_instruct_type);
  load_table(source, d.config_item, [&](const Item& r) { d.config_item_tag_data[r.tag].insert(r.cid); });
  load_table(source, d.config_knowledge, [&](const Knowledge& r) {
    d.config_knowledge_type_data[r.type].insert(r.cid);
  });
  load_table(source, d.config_knowledge_type);
  load_table(source, d.config_language);
  load_table(source, d.config_manapoint_tem);
  load_table(source, d.config_moon, [&](const Moon& r) { d.config_moon_data[r.type].insert(r.cid); });
  load_table(source, d.config_move_menu_type);
  load_table(source, d.config_nature, [&](const Nature& r) {
    d.config_nature_tag_data[r.nature_type].insert(r.cid);
  });
  load_table(source, d.config_nature_tag);
  load_table(source, d.config_occupation_age_region, [&](const OccupationAgeRegion& r) {
    d.config_occupation_age_region_data[r.occupation][r.age_region] = r.region;
  });
  load_table(source, d.config_occupation_bmi_region, [&](const OccupationBMIRegion& r) {
    d.config_occupation_bmi_region_data[r.occupation][r.bmi_type] = r.region;
  });
  load_table(source, d.config_recipes);
  load_table(source, d.config_recipes_formula, [&](const RecipesFormula& r) {
    d.config_recipes_formula_data[r.recipe_id][r.formula_type].insert(r.food_id);
  });
  load_table(source, d.config_school);
  load_table(source, d.config_school_phase_course, [&](const SchoolPhaseCourse& r) {
    d.config_school_phase_course_data[r.school][r.phase].insert(r.course);
  });
  load_table(source, d.config_school_session, [&](const SchoolSession& r) {
    d.config_school_session_data[r.school_id][r.session] = r.cid;
  });
  load_table(source, d.config_season);
  load_table(source, d.config_sex_tem, [&](const SexTem& r) {
    d.config_random_npc_sex_region[r.cid] = r.region;
  });
  load_table(source, d.config_social_type);
  load_table(source, d.config_solar_period);
  load_table(source, d.config_status);
  load_table(source, d.config_sun_time);
  load_table(source, d.config_system_language, [&](const SystemLanguage& r) {
    d.config_system_language_data[r.name] = r.cid;
  });
  load_table(source, d.config_target, [&](const Target& r) {
    for (const std::string& premise : r.effect) d.config_effect_target_data[premise].insert(r.uid);
  });
  load_table(source, d.config_week_day);
  load_table(source, d.config_weight_tem);
  return d;
}

}  // namespace velmora
