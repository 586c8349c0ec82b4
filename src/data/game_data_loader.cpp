// Loading the data file: one generic read per table, then each table's derived indexes,
// built in one place per table.
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "data/game_data.h"
#include "data/table_schemas.h"

namespace velmora {

namespace {

using namespace tables;

// One table of the data file: where GameData keeps its rows and, when it has them, how one
// row enters the table's derived indexes. The table's name in the file is its row's
// RowSchema<>::table.
template <class Row, class Key>
struct TableEntry {
  using row_type = Row;
  OrderedMap<Key, Row> GameData::*rows;
  void (*index)(GameData&, const Row&) = nullptr;
};

template <class Row, class Key>
constexpr TableEntry<Row, Key> table(OrderedMap<Key, Row> GameData::*rows,
                                     std::type_identity_t<void (*)(GameData&, const Row&)> index = nullptr) {
  return {rows, index};
}

// Every table, in loading order (which only decides which of two rows with the same key
// wins within a table). Adding a table: its row record and RowSchema, its GameData member,
// and one line here; names, loading and indexes follow from this list.
constexpr auto kTables = std::tuple{
    table(&GameData::config_age_tem),
    table(&GameData::config_bar, [](GameData& d, const BarConfig& r) { d.config_bar_data[r.name] = r.cid; }),
    table(&GameData::config_body_fat_tem, [](GameData& d, const BodyFatTem& r) {
      d.config_body_fat_tem_data[r.sex_type][r.sub_type] = r.cid;
    }),
    table(&GameData::config_cause_of_death),
    table(&GameData::config_character_state, [](GameData& d, const CharacterState& r) {
      d.config_character_state_type_data[r.type].insert(r.cid);
    }),
    table(&GameData::config_character_state_type),
    table(&GameData::config_clothing_evaluate, [](GameData& d, const ClothingEvaluate& r) {
      d.config_clothing_evaluate_list.push_back(r.name);
    }),
    table(&GameData::config_clothing_suit, [](GameData& d, const ClothingSuit& r) {
      d.config_clothing_suit_data[r.suit_type][r.sex].insert(r.clothing_id);
    }),
    table(&GameData::config_clothing_tem, [](GameData& d, const ClothingTem& r) {
      d.config_clothing_type_sex_type_data[r.clothing_type][r.sex].insert(r.cid);
    }),
    table(&GameData::config_clothing_type),
    table(&GameData::config_course),
    table(&GameData::config_course_skill_experience, [](GameData& d, const CourseSkillExperience& r) {
      auto& index = r.skill_type == 0 ? d.config_course_knowledge_experience_data
                                      : d.config_course_language_experience_data;
      index[r.course][r.skill] = r.experience;
    }),
    table(&GameData::config_end_age_tem, [](GameData& d, const EndAgeTem& r) {
      d.config_end_age_tem_sex_data[r.sex] = r.end_age;
    }),
    table(&GameData::config_event, [](GameData& d, const Event& r) {
      d.config_event_status_data[r.status_id][r.start].insert(r.uid);
    }),
    table(&GameData::config_font, [](GameData& d, const FontConfig& r) { d.config_font_data[r.name] = r.cid; }),
    table(&GameData::config_food),
    table(&GameData::config_food_feel, [](GameData& d, const FoodFeel& r) {
      d.config_food_feel_data[r.food_id][r.feel_id] = r.feel_value * 10;
    }),
    table(&GameData::config_food_quality_weight, [](GameData& d, const FoodQualityWeight& r) {
      d.config_food_quality_weight_data[r.level][r.quality] = r.weight;
    }),
    table(&GameData::config_height_tem, [](GameData& d, const HeightTem& r) {
      d.config_height_tem_sex_data.insert_or_assign(r.sex, r);
    }),
    table(&GameData::config_hitpoint_tem),
    table(&GameData::config_instruct_type),
    table(&GameData::config_item, [](GameData& d, const Item& r) { d.config_item_tag_data[r.tag].insert(r.cid); }),
    table(&GameData::config_knowledge, [](GameData& d, const Knowledge& r) {
      d.config_knowledge_type_data[r.type].insert(r.cid);
    }),
    table(&GameData::config_knowledge_type),
    table(&GameData::config_language),
    table(&GameData::config_manapoint_tem),
    table(&GameData::config_moon, [](GameData& d, const Moon& r) { d.config_moon_data[r.type].insert(r.cid); }),
    table(&GameData::config_move_menu_type),
    table(&GameData::config_nature, [](GameData& d, const Nature& r) {
      d.config_nature_tag_data[r.nature_type].insert(r.cid);
    }),
    table(&GameData::config_nature_tag),
    table(&GameData::config_occupation_age_region, [](GameData& d, const OccupationAgeRegion& r) {
      d.config_occupation_age_region_data[r.occupation][r.age_region] = r.region;
    }),
    table(&GameData::config_occupation_bmi_region, [](GameData& d, const OccupationBMIRegion& r) {
      d.config_occupation_bmi_region_data[r.occupation][r.bmi_type] = r.region;
    }),
    table(&GameData::config_recipes),
    table(&GameData::config_recipes_formula, [](GameData& d, const RecipesFormula& r) {
      d.config_recipes_formula_data[r.recipe_id][r.formula_type].insert(r.food_id);
    }),
    table(&GameData::config_school),
    table(&GameData::config_school_phase_course, [](GameData& d, const SchoolPhaseCourse& r) {
      d.config_school_phase_course_data[r.school][r.phase].insert(r.course);
    }),
    table(&GameData::config_school_session, [](GameData& d, const SchoolSession& r) {
      d.config_school_session_data[r.school_id][r.session] = r.cid;
    }),
    table(&GameData::config_season),
    table(&GameData::config_sex_tem, [](GameData& d, const SexTem& r) { d.config_random_npc_sex_region[r.cid] = r.region; }),
    table(&GameData::config_social_type),
    table(&GameData::config_solar_period),
    table(&GameData::config_status),
    table(&GameData::config_sun_time),
    table(&GameData::config_system_language, [](GameData& d, const SystemLanguage& r) {
      d.config_system_language_data[r.name] = r.cid;
    }),
    table(&GameData::config_target, [](GameData& d, const Target& r) {
      for (const std::string& premise : r.effect) d.config_effect_target_data[premise].insert(r.uid);
    }),
    table(&GameData::config_week_day),
    table(&GameData::config_weight_tem),
};

// A style row takes every field it lacks from the standard style (cid 0), so later readers
// see complete rows.
void complete_rows(std::vector<ReadRow<FontConfig>>& rows) {
  const ReadRow<FontConfig>* standard = nullptr;
  for (const auto& read : rows) {
    if (read.row.cid == 0) standard = &read;
  }
  if (standard == nullptr) return;
  const FontConfig base = standard->row;
  for (auto& read : rows) copy_missing_fields(read.row, read.present, base);
}
template <class Row>
void complete_rows(std::vector<ReadRow<Row>>&) {}

template <class Row, class Key>
void load_table(const TableSource& source, GameData& d, const TableEntry<Row, Key>& entry) {
  auto rows = read_table<Row>(source);
  complete_rows(rows);
  for (const ReadRow<Row>& read : rows) {
    (d.*entry.rows).insert_or_assign(row_key(read.row), read.row);
    if (entry.index) entry.index(d, read.row);
  }
}

}  // namespace

const std::vector<std::string>& game_table_names() {
  static const std::vector<std::string> names = std::apply(
      [](const auto&... entries) {
        return std::vector<std::string>{std::string(
            RowSchema<typename std::remove_cvref_t<decltype(entries)>::row_type>::table)...};
      },
      kTables);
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
  std::apply([&](const auto&... entries) { (load_table(source, d, entries), ...); }, kTables);
  return d;
}

}  // namespace velmora
