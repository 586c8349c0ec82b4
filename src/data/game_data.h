#pragma once
// The game tables of data/data.json and the indexes derived from them. Loaded once at
// start-up, read-only afterwards; none of it belongs to the world state or to a save.
#include <filesystem>
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/out_of_line_members.h"
#include "data/event_target.h"
#include "data/game_tables.h"
#include "data/table_rows.h"

namespace velmora {

template <class Value>
using ById = OrderedMap<int, Value>;
// a -> b -> value
template <class Value>
using ById2 = OrderedMap<int, OrderedMap<int, Value>>;
using IdSet = OrderedSet<int>;
// A table's rows by their key, in file order.
template <class Row>
using TableOf = OrderedMap<RowKey<Row>, Row>;

struct GameData {
  VELMORA_DECLARE_MEMBERWISE(GameData);  // defaulted once, in the .cpp

  // Table maps, by `cid` (goals and events by `uid`), rows in file order; a later row with
  // the same key replaces the earlier one in its place. One member per line of game_tables.h,
  // named there (config_age_tem, config_bar, ..., config_weight_tem).
#define VELMORA_TABLE_MEMBER(Row, member) TableOf<Row> member;
  VELMORA_GAME_TABLES(VELMORA_TABLE_MEMBER)
#undef VELMORA_TABLE_MEMBER

  // Derived indexes. Every row enters them, also one whose key a later row takes over.
  OrderedMap<std::string, int> config_bar_data;               // name -> cid
  ById2<int> config_body_fat_tem_data;                        // sex_type -> sub_type -> cid
  ById<IdSet> config_character_state_type_data;               // type -> cids
  std::vector<std::string> config_clothing_evaluate_list;     // names, worst to best
  ById2<IdSet> config_clothing_suit_data;                     // suit_type -> sex -> clothing ids
  ById2<IdSet> config_clothing_type_sex_type_data;            // clothing_type -> sex -> cids
  ById2<double> config_course_knowledge_experience_data;      // course -> skill -> experience
  ById2<double> config_course_language_experience_data;       // course -> skill -> experience
  ById<int> config_end_age_tem_sex_data;                      // sex -> end_age (last row wins)
  ById2<OrderedSet<std::string>> config_event_status_data;    // status_id -> start -> uids
  OrderedMap<std::string, int> config_font_data;              // name -> cid
  ById2<double> config_food_feel_data;                        // food_id -> feel_id -> value x 10
  ById2<int> config_food_quality_weight_data;                 // level -> quality -> weight
  ById<tables::HeightTem> config_height_tem_sex_data;         // sex -> row (last row wins)
  OrderedMap<std::string, IdSet> config_item_tag_data;        // tag -> cids
  ById<IdSet> config_knowledge_type_data;                     // type -> cids
  ById<IdSet> config_moon_data;                               // type -> cids
  ById<IdSet> config_nature_tag_data;                         // nature_type -> cids
  OrderedMap<std::string, ById<int>> config_occupation_age_region_data;  // occupation -> age_region -> region
  OrderedMap<std::string, ById<int>> config_occupation_bmi_region_data;  // occupation -> bmi_type -> region
  ById<int> config_random_npc_sex_region;                     // sex code -> region
  ById2<IdSet> config_recipes_formula_data;                   // recipe_id -> formula_type -> food ids
  ById2<IdSet> config_school_phase_course_data;               // school -> phase -> courses
  ById2<int> config_school_session_data;                      // school_id -> session -> cid
  OrderedMap<std::string, std::string> config_system_language_data;  // name -> cid
  OrderedMap<std::string, OrderedSet<std::string>> config_effect_target_data;  // premise -> uids
};

// The tables of the data file in loading order. The order only decides which of two rows
// with the same key wins within a table.
const std::vector<std::string>& game_table_names();

// The process-wide tables, empty until installed.
const GameData& game_data();
// Makes `data` the process-wide tables and tells the text measure the style names.
void install_game_data(GameData data);
// Start-up: reads the file (a byte-order mark is accepted), translates through `_`, loads
// every table (game_data_loader.h) and installs the result. Throws std::runtime_error naming the file on any fault.
void init_game_data(const std::filesystem::path& path = "data/data.json");

}  // namespace velmora
