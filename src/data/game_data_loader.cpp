// Loading the data file: one generic read per table of game_tables.h, then each table's
// derived indexes, built in one place per table.
#include <string>
#include <vector>

#include "data/game_data_loader.h"

namespace velmora {

namespace {

// Row names this file uses unqualified. Declarations, not a using-directive: in a batch of
// files compiled together a directive would also pull tables::Food over the world's Food.
using tables::BarConfig;
using tables::BodyFatTem;
using tables::CharacterState;
using tables::ClothingEvaluate;
using tables::ClothingSuit;
using tables::ClothingTem;
using tables::CourseSkillExperience;
using tables::EndAgeTem;
using tables::FontConfig;
using tables::FoodFeel;
using tables::FoodQualityWeight;
using tables::HeightTem;
using tables::Item;
using tables::Knowledge;
using tables::Moon;
using tables::Nature;
using tables::OccupationAgeRegion;
using tables::OccupationBMIRegion;
using tables::RecipesFormula;
using tables::SchoolPhaseCourse;
using tables::SchoolSession;
using tables::SexTem;
using tables::SystemLanguage;

// How one row enters its table's derived indexes, one overload per table that has them; a
// table without indexes takes the empty template.
template <class Row>
void add_to_indexes(GameData&, const Row&) {}

// The last row wins: two rows sharing a name leave only the later cid here, though the table
// itself is keyed by cid.
void add_to_indexes(GameData& d, const BarConfig& r) { d.config_bar_data[r.name] = r.cid; }
void add_to_indexes(GameData& d, const BodyFatTem& r) { d.config_body_fat_tem_data[r.sex_type][r.sub_type] = r.cid; }
void add_to_indexes(GameData& d, const CharacterState& r) { d.config_character_state_type_data[r.type].insert(r.cid); }
void add_to_indexes(GameData& d, const ClothingEvaluate& r) { d.config_clothing_evaluate_list.push_back(r.name); }
void add_to_indexes(GameData& d, const ClothingSuit& r) {
  d.config_clothing_suit_data[r.suit_type][r.sex].insert(r.clothing_id);
}
void add_to_indexes(GameData& d, const ClothingTem& r) {
  d.config_clothing_type_sex_type_data[r.clothing_type][r.sex].insert(r.cid);
}
void add_to_indexes(GameData& d, const CourseSkillExperience& r) {
  // Only skill_type 0 goes to the knowledge index; every other value lands in the language index,
  // so equal skill numbers of the two kinds stay apart.
  auto& index = r.skill_type == 0 ? d.config_course_knowledge_experience_data
                                  : d.config_course_language_experience_data;
  index[r.course][r.skill] = r.experience;
}
void add_to_indexes(GameData& d, const EndAgeTem& r) { d.config_end_age_tem_sex_data[r.sex] = r.end_age; }
void add_to_indexes(GameData& d, const Event& r) { d.config_event_status_data[r.status_id][r.start].insert(r.uid); }
void add_to_indexes(GameData& d, const FontConfig& r) { d.config_font_data[r.name] = r.cid; }
// The index holds ten times the row's value: a feel_value of 3 is read back as 30, while
// config_food_feel keeps 3.
void add_to_indexes(GameData& d, const FoodFeel& r) { d.config_food_feel_data[r.food_id][r.feel_id] = r.feel_value * 10; }
void add_to_indexes(GameData& d, const FoodQualityWeight& r) {
  d.config_food_quality_weight_data[r.level][r.quality] = r.weight;
}
void add_to_indexes(GameData& d, const HeightTem& r) { d.config_height_tem_sex_data.insert_or_assign(r.sex, r); }
void add_to_indexes(GameData& d, const Item& r) { d.config_item_tag_data[r.tag].insert(r.cid); }
void add_to_indexes(GameData& d, const Knowledge& r) { d.config_knowledge_type_data[r.type].insert(r.cid); }
void add_to_indexes(GameData& d, const Moon& r) { d.config_moon_data[r.type].insert(r.cid); }
void add_to_indexes(GameData& d, const Nature& r) { d.config_nature_tag_data[r.nature_type].insert(r.cid); }
void add_to_indexes(GameData& d, const OccupationAgeRegion& r) {
  d.config_occupation_age_region_data[r.occupation][r.age_region] = r.region;
}
void add_to_indexes(GameData& d, const OccupationBMIRegion& r) {
  d.config_occupation_bmi_region_data[r.occupation][r.bmi_type] = r.region;
}
void add_to_indexes(GameData& d, const RecipesFormula& r) {
  d.config_recipes_formula_data[r.recipe_id][r.formula_type].insert(r.food_id);
}
void add_to_indexes(GameData& d, const SchoolPhaseCourse& r) {
  d.config_school_phase_course_data[r.school][r.phase].insert(r.course);
}
void add_to_indexes(GameData& d, const SchoolSession& r) { d.config_school_session_data[r.school_id][r.session] = r.cid; }
void add_to_indexes(GameData& d, const SexTem& r) { d.config_random_npc_sex_region[r.cid] = r.region; }
void add_to_indexes(GameData& d, const SystemLanguage& r) { d.config_system_language_data[r.name] = r.cid; }
// Turns the effect list round: a goal with effects a and b is entered under both, and a goal
// without effects gets no entry.
void add_to_indexes(GameData& d, const Target& r) {
  for (const std::string& premise : r.effect) d.config_effect_target_data[premise].insert(r.uid);
}

// A style row takes every field it lacks from the standard style (cid 0), so later readers
// see complete rows.
void complete_rows(std::vector<ReadRow<FontConfig>>& rows) {
  // Of several rows with cid 0 the last becomes the standard, the same one the table will keep.
  // Without any, the rows stay as read.
  const ReadRow<FontConfig>* standard = nullptr;
  for (const auto& read : rows) {
    if (read.row.cid == 0) standard = &read;
  }
  if (standard == nullptr) return;
  // A copy, because the loop also passes the standard row itself, and source and destination
  // should not be one object.
  const FontConfig base = standard->row;
  for (auto& read : rows) copy_missing_fields(read.row, read.present, base);
}
template <class Row>
void complete_rows(std::vector<ReadRow<Row>>&) {}

// Rows are completed before they are stored, because the table takes copies. Overloads of
// add_to_indexes and complete_rows have to stand above this template: one declared further down in
// the unnamed namespace is not found by name look-up, and the empty template would be picked
// without an error.
template <TableRow Row>
void load_table(const TableSource& source, GameData& d, TableOf<Row>& table) {
  auto rows = read_table<Row>(source);
  complete_rows(rows);
  for (const ReadRow<Row>& read : rows) {
    // With two BarConfig rows of cid 3, named a and then b, the table ends with b alone, while
    // config_bar_data holds both a -> 3 and b -> 3.
    table.insert_or_assign(row_key(read.row), read.row);
    add_to_indexes(d, read.row);
  }
}

}  // namespace

const std::vector<std::string>& game_table_names() {
#define VELMORA_TABLE_NAME(Row, member) std::string(Row::table_name),
  // Built once, on the first call; the returned reference stays valid until the program ends.
  static const std::vector<std::string> names{VELMORA_GAME_TABLES(VELMORA_TABLE_NAME)};
#undef VELMORA_TABLE_NAME
  return names;
}

GameData load_game_data(const Json& root, const GameDataSource& options) {
  const TableSource source{&root, options.file, options.translate, options.problems,
                           options.collect};
  GameData d;
  if (!root.is_object()) {
    // With table, row and key empty, the message is just the file and the text. Where the fault is
    // collected instead of thrown, the caller gets empty tables.
    source.fault({options.file, "", std::nullopt, "",
                  "the top level is not an object of tables (is the file valid JSON?)"});
    return d;
  }
// Each line of the list becomes one load_table call, run in list order, starting with AgeTem into
// d.config_age_tem.
#define VELMORA_LOAD_TABLE(Row, member) load_table<Row>(source, d, d.member);
  VELMORA_GAME_TABLES(VELMORA_LOAD_TABLE)
#undef VELMORA_LOAD_TABLE
  return d;
}

}  // namespace velmora
