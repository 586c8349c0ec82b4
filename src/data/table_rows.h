#pragma once
// One plain record per table of data/data.json, with exactly the fields of its rows. They
// live in their own namespace because a few table names (Food, Recipes) are also the names
// of world-state records. Goals and events are in event_target.h.
#include <string>

namespace velmora::tables {

// People and bodies.

struct AgeTem {
  int cid = 0;
  int min_age = 0;  // min_age <= age < max_age
  int max_age = 0;
};

struct EndAgeTem {
  int cid = 0;
  int sex = 0;
  int end_age = 0;
};

struct HeightTem {
  int cid = 0;
  int sex = 0;
  double min_value = 0;  // cm
  double max_value = 0;
};

struct WeightTem {
  int cid = 0;
  double min_value = 0;  // body-mass index
  double max_value = 0;
};

struct BodyFatTem {
  int cid = 0;
  int sex_type = 0;  // 1 for sex codes 0 and 3, 0 for the others
  int sub_type = 0;  // body-fat template id
  double min_value = 0;  // percent
  double max_value = 0;
};

struct HitPointTem {
  int cid = 0;
  int max_value = 0;
};

struct ManaPointTem {
  int cid = 0;
  int max_value = 0;
};

struct SexTem {
  int cid = 0;  // the sex code
  std::string name;
  int region = 0;  // weight when a generated character's sex is drawn
};

struct OccupationAgeRegion {
  int cid = 0;
  std::string occupation;  // "student" or "teacher"
  int age_region = 0;      // AgeTem id
  int region = 0;          // weight
};

struct OccupationBMIRegion {
  int cid = 0;
  std::string occupation;
  int bmi_type = 0;  // WeightTem id
  int region = 0;
};

struct Nature {
  int cid = 0;
  int nature_type = 0;  // NatureTag id
  std::string good;
  std::string bad;
};

struct NatureTag {
  int cid = 0;
  std::string good;
  std::string bad;
};

struct SocialType {
  int cid = 0;
  std::string name;
};

struct CauseOfDeath {
  int cid = 0;
  std::string name;
};

// States and skills.

struct CharacterState {
  int cid = 0;
  std::string name;
  int type = 0;  // CharacterStateType id
};

struct CharacterStateType {
  int cid = 0;
  std::string name;
};

struct Status {
  int cid = 0;
  std::string name;
};

struct Knowledge {
  int cid = 0;
  std::string name;
  int type = 0;  // KnowledgeType id
};

struct KnowledgeType {
  int cid = 0;
  std::string name;
};

struct Language {
  int cid = 0;
  std::string name;
  int difficulty = 0;
  int family = 0;
  std::string info;
};

// School.

struct School {
  int cid = 0;
  std::string name;
  int day = 0;  // school days per week, counted from Monday
  int min_age = 0;
  int max_age = 0;
};

struct SchoolSession {
  int cid = 0;
  int school_id = 0;
  int session = 0;     // lesson slot; slot 0 is the morning reading
  int start_time = 0;  // hour * 100 + minute
  int end_time = 0;
};

struct SchoolPhaseCourse {
  int cid = 0;
  int school = 0;
  int phase = 0;
  int course = 0;
};

struct Course {
  int cid = 0;
  std::string name;
};

struct CourseSkillExperience {
  int cid = 0;
  int course = 0;
  int skill_type = 0;  // 0 knowledge, any other value language
  int skill = 0;       // Knowledge or Language id
  double experience = 0;
};

// Clothes and items.

struct ClothingTem {
  int cid = 0;
  std::string name;
  int clothing_type = 0;  // ClothingType id
  int sex = 0;
  int tag = 0;
  std::string describe;
};

struct ClothingType {
  int cid = 0;
  std::string name;
};

struct ClothingSuit {
  int cid = 0;
  int clothing_id = 0;  // ClothingTem id
  int suit_type = 0;
  int sex = 0;
};

struct ClothingEvaluate {
  int cid = 0;
  std::string name;
};

struct Item {
  int cid = 0;
  std::string name;
  std::string tag;
  std::string info;
};

// Food.

struct Food {
  int cid = 0;
  std::string name;
  bool cook = false;
  bool eat = false;
  bool seasoning = false;
  bool fruit = false;
  bool liquid = false;
};

struct FoodFeel {
  int cid = 0;
  int food_id = 0;
  int feel_id = 0;  // status id
  double feel_value = 0;
};

struct FoodQualityWeight {
  int cid = 0;
  int level = 0;  // cooking skill level
  int quality = 0;
  int weight = 0;
};

struct Recipes {
  int cid = 0;
  std::string name;
  int time = 0;  // minutes
  int cook_type = 0;
};

struct RecipesFormula {
  int cid = 0;
  int recipe_id = 0;
  int formula_type = 0;  // 0 base, 1 ingredient, 2 seasoning
  int food_id = 0;
};

// Time and sky.

struct WeekDay {
  int cid = 0;  // 0 Monday ... 6 Sunday
  std::string name;
};

struct Season {
  int cid = 0;
  std::string name;
};

struct SolarPeriod {
  int cid = 0;
  std::string name;
  int season = 0;  // Season id
};

struct SunTime {
  int cid = 0;
  std::string name;
};

struct Moon {
  int cid = 0;
  std::string name;
  int type = 0;  // 1 waxing, 0 waning
  double min_phase = 0;  // a phase p matches when min_phase < p <= max_phase
  double max_phase = 0;
};

// Interface and system.

struct FontConfig {
  int cid = 0;
  std::string name;  // the style name
  std::string foreground;
  std::string background;
  std::string font;  // carried, not used: every style takes the font setting
  int font_size = 0;
  bool bold = false;  // the file may say "1" or 1
  bool underline = false;
  bool italic = false;
  std::string selectbackground;
  std::string info;  // a note for data authors
};

struct BarConfig {
  int cid = 0;
  std::string name;      // the bar id
  std::string ture_bar;  // picture id of a filled cell (the data file's own spelling; kept)
  std::string null_bar;  // picture id of an empty cell
  int width = 0;         // columns one cell takes
};

struct InstructType {
  int cid = 0;
  std::string name;
};

struct MoveMenuType {
  int cid = 0;
  std::string name;
};

struct SystemLanguage {
  std::string cid;  // a language code such as "zh_CN"
  std::string name;
};

}  // namespace velmora::tables
