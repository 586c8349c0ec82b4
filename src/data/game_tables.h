#pragma once
// Every table of data/data.json, in loading order: one line per table, naming its row record
// (which declares its name in the file and its members, table_rows.h) and the GameData member
// that holds its rows. This list is the only place a table is registered: the GameData
// member, the loader's entry, the table names the checker and the tests walk all follow from
// it. A table with derived indexes also gets an `add_to_indexes` overload in
// game_data_loader.cpp.
//
// The order only decides which of two rows with the same key wins within a table.
#define VELMORA_GAME_TABLES(TABLE)                                 \
  TABLE(tables::AgeTem, config_age_tem)                            \
  TABLE(tables::BarConfig, config_bar)                             \
  TABLE(tables::BodyFatTem, config_body_fat_tem)                   \
  TABLE(tables::CauseOfDeath, config_cause_of_death)               \
  TABLE(tables::CharacterState, config_character_state)            \
  TABLE(tables::CharacterStateType, config_character_state_type)   \
  TABLE(tables::ClothingEvaluate, config_clothing_evaluate)        \
  TABLE(tables::ClothingSuit, config_clothing_suit)                \
  TABLE(tables::ClothingTem, config_clothing_tem)                  \
  TABLE(tables::ClothingType, config_clothing_type)                \
  TABLE(tables::Course, config_course)                             \
  TABLE(tables::CourseSkillExperience, config_course_skill_experience) \
  TABLE(tables::EndAgeTem, config_end_age_tem)                     \
  TABLE(Event, config_event)                                       \
  TABLE(tables::FontConfig, config_font)                           \
  TABLE(tables::Food, config_food)                                 \
  TABLE(tables::FoodFeel, config_food_feel)                        \
  TABLE(tables::FoodQualityWeight, config_food_quality_weight)     \
  TABLE(tables::HeightTem, config_height_tem)                      \
  TABLE(tables::HitPointTem, config_hitpoint_tem)                  \
  TABLE(tables::InstructType, config_instruct_type)                \
  TABLE(tables::Item, config_item)                                 \
  TABLE(tables::Knowledge, config_knowledge)                       \
  TABLE(tables::KnowledgeType, config_knowledge_type)              \
  TABLE(tables::Language, config_language)                         \
  TABLE(tables::ManaPointTem, config_manapoint_tem)                \
  TABLE(tables::Moon, config_moon)                                 \
  TABLE(tables::MoveMenuType, config_move_menu_type)               \
  TABLE(tables::Nature, config_nature)                             \
  TABLE(tables::NatureTag, config_nature_tag)                      \
  TABLE(tables::OccupationAgeRegion, config_occupation_age_region) \
  TABLE(tables::OccupationBMIRegion, config_occupation_bmi_region) \
  TABLE(tables::Recipes, config_recipes)                           \
  TABLE(tables::RecipesFormula, config_recipes_formula)            \
  TABLE(tables::School, config_school)                             \
  TABLE(tables::SchoolPhaseCourse, config_school_phase_course)     \
  TABLE(tables::SchoolSession, config_school_session)              \
  TABLE(tables::Season, config_season)                             \
  TABLE(tables::SexTem, config_sex_tem)                            \
  TABLE(tables::SocialType, config_social_type)                    \
  TABLE(tables::SolarPeriod, config_solar_period)                  \
  TABLE(tables::Status, config_status)                             \
  TABLE(tables::SunTime, config_sun_time)                          \
  TABLE(tables::SystemLanguage, config_system_language)            \
  TABLE(Target, config_target)                                     \
  TABLE(tables::WeekDay, config_week_day)                          \
  TABLE(tables::WeightTem, config_weight_tem)
