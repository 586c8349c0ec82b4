#include "data/game_data_fixture.h"

#include "core/character_record.h"
#include "core/town_records.h"
#include "core/world_tables.h"
#include "data/game_data.h"

namespace velmora::test {

namespace {
// Takes the rows by value so they can be moved into the wrapper. Settings such as "gettext" are
// not added here; a test puts them beside "data" itself.
Json table(Json rows) { return Json{{"data", std::move(rows)}}; }
}  // namespace

// Returns a reference into `root`, so edits through it change `root` and it must not outlive it.
// at() throws for a missing table or a missing "data", where operator[] on the name would quietly
// add an empty entry and hide a misspelt table.
Json& rows_of(Json& root, const std::string& table_name) { return root.at(table_name).at("data"); }

Json empty_game_data() {
  Json root = Json::object();
  // The names come from the registry rather than a list kept here, so a newly registered table
  // turns up in the fixture by itself, with no rows until valid_game_data gives it some.
  for (const std::string& name : game_table_names()) root[name] = table(Json::array());
  return root;
}

Json valid_game_data() {
  Json root = empty_game_data();
  // Replaces the whole wrapper, not just its rows. A misspelt name would therefore add a new table
  // and leave the intended one empty.
  auto set = [&](const char* name, Json rows) { root[name] = table(std::move(rows)); };
  set("AgeTem", {{{"cid", 0}, {"min_age", 6}, {"max_age", 18}}});
  set("BarConfig", {{{"cid", 0}, {"name", "HitPointbar"}, {"ture_bar", "hp_full"}, {"null_bar", "hp_empty"}, {"width", 2}},
                    {{"cid", 1}, {"name", "ManaPointbar"}, {"ture_bar", "mp_full"}, {"null_bar", "mp_empty"}, {"width", 2}}});
  set("BodyFatTem", {{{"cid", 0}, {"sex_type", 1}, {"sub_type", 0}, {"min_value", 10.0}, {"max_value", 20.0}}});
  set("CauseOfDeath", {{{"cid", 0}, {"name", "饥饿"}}});
  set("CharacterState", {{{"cid", 27}, {"name", "饥饿"}, {"type", 0}}});
  set("CharacterStateType", {{{"cid", 0}, {"name", "身体"}}});
  Json words = Json::array();
  // The ten rows get cids 0 to 9 and the names 评价0 to 评价9. The index test relies on both the count
  // and on 评价0 coming first.
  for (int i = 0; i < 10; ++i) words.push_back({{"cid", i}, {"name", "评价" + std::to_string(i)}});
  set("ClothingEvaluate", words);
  set("ClothingSuit", {{{"cid", 0}, {"clothing_id", 0}, {"suit_type", 0}, {"sex", 0}}});
  set("ClothingTem", {{{"cid", 0}, {"name", "衬衫"}, {"clothing_type", 0}, {"sex", 0}, {"tag", 0}, {"describe", "白衬衫"}}});
  set("ClothingType", {{{"cid", 0}, {"name", "上衣"}}});
  set("Course", {{{"cid", 0}, {"name", "语文"}}, {{"cid", 1}, {"name", "数学"}}});
  set("CourseSkillExperience",
      {{{"cid", 0}, {"course", 0}, {"skill_type", 0}, {"skill", 0}, {"experience", 1.0}},
       {{"cid", 1}, {"course", 0}, {"skill_type", 1}, {"skill", 0}, {"experience", 0.5}}});
  set("EndAgeTem", {{{"cid", 0}, {"sex", 0}, {"end_age", 74}}});
  set("Event", {{{"uid", "e1"}, {"adv_id", ""}, {"status_id", 1}, {"start", 1}, {"text", "{name}出发了"},
                 {"premise", Json::object()}, {"settle", Json::array()}}});
  Json styles = Json::array();
  // The standard row spells out the fields that the later styles leave out, because the loader
  // fills their gaps from it. The switches are the text "0", not numbers or booleans.
  styles.push_back({{"cid", 0}, {"name", "standard"}, {"foreground", "#ffffff"}, {"background", "#000000"},
                    {"font", "Sarasa Mono SC"}, {"font_size", 16}, {"bold", "0"}, {"underline", "0"},
                    {"italic", "0"}, {"selectbackground", "#333333"}, {"info", "默认"}});
  const char* names[] = {"onbutton", "littletitle", "sontitle", "season", "solarperiod", "moon", "nowmap",
                         "levelg", "levelf", "levele", "leveld", "levelc", "levelb", "levela", "levels", "levelex"};
  int cid = 1;
  // Numbering starts at 1 because the standard row holds cid 0: onbutton gets 1 and levelex, the
  // sixteenth name, gets 16. Tests look styles up by these numbers, so a name inserted in the
  // middle shifts them. Only the foreground is set, leaving the rest to be inherited.
  for (const char* name : names) styles.push_back({{"cid", cid++}, {"name", name}, {"foreground", "#00ff00"}});
  set("FontConfig", styles);
  set("Food", {{{"cid", 0}, {"name", "米饭"}, {"cook", 1}, {"eat", 1}, {"seasoning", 0}, {"fruit", false}, {"liquid", false}}});
  set("FoodFeel", {{{"cid", 0}, {"food_id", 0}, {"feel_id", 27}, {"feel_value", 1.5}}});
  set("FoodQualityWeight", {{{"cid", 0}, {"level", 0}, {"quality", 0}, {"weight", 10}}});
  set("HeightTem", {{{"cid", 0}, {"sex", 0}, {"min_value", 160.0}, {"max_value", 180.0}}});
  set("HitPointTem", {{{"cid", 1}, {"max_value", 5000}}});
  set("InstructType", {{{"cid", 0}, {"name", "交互"}}});
  set("Item", {{{"cid", 0}, {"name", "画笔"}, {"tag", "Draw"}, {"info", "用来画画"}}});
  set("Knowledge", {{{"cid", 0}, {"name", "语言学"}, {"type", 0}}});
  set("KnowledgeType", {{{"cid", 0}, {"name", "文学"}}});
  set("Language", {{{"cid", 0}, {"name", "汉语"}, {"difficulty", 1}, {"family", 0}, {"info", "母语"}}});
  set("ManaPointTem", {{{"cid", 1}, {"max_value", 5000}}});
  set("Moon", {{{"cid", 0}, {"name", "娥眉月"}, {"type", 1}, {"min_phase", 0.0}, {"max_phase", 50.0}},
               {{"cid", 1}, {"name", "盈凸月"}, {"type", 1}, {"min_phase", 50.0}, {"max_phase", 100.0}},
               {{"cid", 2}, {"name", "亏月"}, {"type", 0}, {"min_phase", 0.0}, {"max_phase", 100.0}}});
  set("MoveMenuType", {{{"cid", 0}, {"name", "全部"}}});
  set("Nature", {{{"cid", 0}, {"nature_type", 0}, {"good", "活泼"}, {"bad", "沉静"}}});
  set("NatureTag", {{{"cid", 0}, {"good", "外向"}, {"bad", "内向"}}});
  set("OccupationAgeRegion", {{{"cid", 0}, {"occupation", "student"}, {"age_region", 0}, {"region", 1}}});
  set("OccupationBMIRegion", {{{"cid", 0}, {"occupation", "student"}, {"bmi_type", 0}, {"region", 1}}});
  set("Recipes", {{{"cid", 0}, {"name", "炒饭"}, {"time", 10}, {"cook_type", 0}}});
  set("RecipesFormula", {{{"cid", 0}, {"recipe_id", 0}, {"formula_type", 0}, {"food_id", 0}}});
  set("School", {{{"cid", 0}, {"name", "小学"}, {"day", 5}, {"min_age", 7}, {"max_age", 12}}});
  set("SchoolPhaseCourse", {{{"cid", 0}, {"school", 0}, {"phase", 0}, {"course", 0}},
                            {{"cid", 1}, {"school", 0}, {"phase", 0}, {"course", 1}}});
  set("SchoolSession", {{{"cid", 0}, {"school_id", 0}, {"session", 0}, {"start_time", 700}, {"end_time", 745}},
                        {{"cid", 1}, {"school_id", 0}, {"session", 1}, {"start_time", 800}, {"end_time", 845}},
                        {{"cid", 2}, {"school_id", 0}, {"session", 2}, {"start_time", 900}, {"end_time", 945}}});
  set("Season", {{{"cid", 0}, {"name", "春"}}});
  set("SexTem", {{{"cid", 0}, {"name", "男"}, {"region", 1}}, {{"cid", 1}, {"name", "女"}, {"region", 1}}});
  set("SocialType", {{{"cid", 0}, {"name", "仇敌"}}});
  set("SolarPeriod", {{{"cid", 0}, {"name", "立春"}, {"season", 0}}});
  set("Status", {{{"cid", 0}, {"name", "空闲"}}});
  set("SunTime", {{{"cid", 0}, {"name", "日出"}}});
  set("SystemLanguage", {{{"cid", "zh_CN"}, {"name", "简体中文"}}});
  set("Target", {{{"uid", "t1"}, {"text", "去上课"}, {"state_machine_id", "move_to_class"},
                  {"premise", {"in_school_time"}}, {"effect", {"in_classroom"}}, {"needs_hierarchy", 1}}});
  set("WeekDay", {{{"cid", 0}, {"name", "周一"}}});
  set("WeightTem", {{{"cid", 0}, {"min_value", 18.0}, {"max_value", 24.0}}});
  return root;
}

}  // namespace velmora::test
