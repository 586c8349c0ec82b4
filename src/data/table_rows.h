/*
 * Declares the records that read_table fills, one struct per table, holding data and no behaviour.
 * read_table finds a table by table_name, walks fields in declaration order and stores each value
 * through its member pointer, whose type picks the read_value overload. A field's position is its
 * bit in ReadRow::present. A plain field absent from a row keeps the initializer written here,
 * which makes those defaults part of the loading rules. Ids of other tables are stored as read,
 * with no lookup, and rows that repeat a cid are all returned.
 */
#pragma once
// One plain record per table of data/data.json, with exactly the fields of its rows, each
// followed by its table's name in the file and its member declarations (row_schema.h says
// what "key", "field", "optional_field" and "text_or_whole" mean). They live in their own
// namespace because a few table names (Food, Recipes) are also the names of world-state
// records. Goals and events are in event_target.h.
#include <string>
#include <string_view>

#include "data/row_schema.h"

namespace velmora::tables {

// People and bodies.

struct AgeTem {
  int cid = 0;
  // The upper limit is outside the range: with 7 and 13, age 12 matches and 13 does not. Equal
  // limits match no age.
  int min_age = 0;  // min_age <= age < max_age
  int max_age = 0;

  // Must equal the table's name in the JSON file, letter case included; otherwise table_rows
  // reports the table as missing.
  static constexpr std::string_view table_name = "AgeTem";
  // The order sets the bits: cid is bit 0, min_age bit 1 and max_age bit 2, so a row that gives
  // only cid and max_age has present 1 + 4 = 5.
  static constexpr Field<AgeTem> fields[]{
      // The key is read in a first pass, wherever it stands in the list. A row without it is
      // dropped, or loading throws when collect is false.
      key("cid", &AgeTem::cid),
      field("min_age", &AgeTem::min_age),
      field("max_age", &AgeTem::max_age)};
};

// All three members are int, so an end_age of 75.5 is a wrong type and is not rounded.
struct EndAgeTem {
  int cid = 0;
  int sex = 0;
  int end_age = 0;

  static constexpr std::string_view table_name = "EndAgeTem";
  static constexpr Field<EndAgeTem> fields[]{
      key("cid", &EndAgeTem::cid),
      field("sex", &EndAgeTem::sex),
      field("end_age", &EndAgeTem::end_age)};
};

// The limits are double and accept whole numbers too: 150 in the file becomes 150.0. Loading does
// not compare min_value with max_value.
struct HeightTem {
  int cid = 0;
  int sex = 0;
  double min_value = 0;  // cm
  double max_value = 0;

  static constexpr std::string_view table_name = "HeightTem";
  static constexpr Field<HeightTem> fields[]{
      key("cid", &HeightTem::cid),
      field("sex", &HeightTem::sex),
      field("min_value", &HeightTem::min_value),
      field("max_value", &HeightTem::max_value)};
};

// OccupationBMIRegion::bmi_type holds this table's cid, so renumbering rows here means changing
// that table as well.
struct WeightTem {
  int cid = 0;
  double min_value = 0;  // body-mass index
  double max_value = 0;

  static constexpr std::string_view table_name = "WeightTem";
  static constexpr Field<WeightTem> fields[]{
      key("cid", &WeightTem::cid),
      field("min_value", &WeightTem::min_value),
      field("max_value", &WeightTem::max_value)};
};

struct BodyFatTem {
  int cid = 0;
  // Not a sex code itself: code 3 has to become 1 and code 2 has to become 0 before it is compared
  // with this field.
  int sex_type = 0;  // 1 for sex codes 0 and 3, 0 for the others
  int sub_type = 0;  // body-fat template id
  double min_value = 0;  // percent
  double max_value = 0;

  static constexpr std::string_view table_name = "BodyFatTem";
  static constexpr Field<BodyFatTem> fields[]{
      key("cid", &BodyFatTem::cid),
      field("sex_type", &BodyFatTem::sex_type),
      field("sub_type", &BodyFatTem::sub_type),
      field("min_value", &BodyFatTem::min_value),
      field("max_value", &BodyFatTem::max_value)};
};

// Has the same members as ManaPointTem but stays a separate type, because read_table picks the
// table from the type alone.
struct HitPointTem {
  int cid = 0;
  int max_value = 0;

  static constexpr std::string_view table_name = "HitPointTem";
  static constexpr Field<HitPointTem> fields[]{
      key("cid", &HitPointTem::cid),
      field("max_value", &HitPointTem::max_value)};
};

struct ManaPointTem {
  int cid = 0;
  int max_value = 0;

  static constexpr std::string_view table_name = "ManaPointTem";
  static constexpr Field<ManaPointTem> fields[]{
      key("cid", &ManaPointTem::cid),
      field("max_value", &ManaPointTem::max_value)};
};

struct SexTem {
  int cid = 0;  // the sex code
  std::string name;
  // A row that lacks it loads with 0, which as a weight gives that sex no share of the total.
  int region = 0;  // weight when a generated character's sex is drawn

  static constexpr std::string_view table_name = "SexTem";
  static constexpr Field<SexTem> fields[]{
      key("cid", &SexTem::cid),
      field("name", &SexTem::name),
      field("region", &SexTem::region)};
};

struct OccupationAgeRegion {
  int cid = 0;
  // If "gettext" marked this field, the translated text would be stored and would no longer equal
  // the codes "student" and "teacher".
  std::string occupation;  // "student" or "teacher"
  // Names a row, not an age: 3 means the range held by the AgeTem row with cid 3.
  int age_region = 0;      // AgeTem id
  int region = 0;          // weight

  static constexpr std::string_view table_name = "OccupationAgeRegion";
  static constexpr Field<OccupationAgeRegion> fields[]{
      key("cid", &OccupationAgeRegion::cid),
      field("occupation", &OccupationAgeRegion::occupation),
      field("age_region", &OccupationAgeRegion::age_region),
      field("region", &OccupationAgeRegion::region)};
};

struct OccupationBMIRegion {
  int cid = 0;
  std::string occupation;
  // The index range itself stands in the WeightTem row; this is only its cid.
  int bmi_type = 0;  // WeightTem id
  int region = 0;

  static constexpr std::string_view table_name = "OccupationBMIRegion";
  static constexpr Field<OccupationBMIRegion> fields[]{
      key("cid", &OccupationBMIRegion::cid),
      field("occupation", &OccupationBMIRegion::occupation),
      field("bmi_type", &OccupationBMIRegion::bmi_type),
      field("region", &OccupationBMIRegion::region)};
};

struct Nature {
  int cid = 0;
  // Several Nature rows can carry the same value, which groups them under one NatureTag.
  int nature_type = 0;  // NatureTag id
  std::string good;
  std::string bad;

  static constexpr std::string_view table_name = "Nature";
  static constexpr Field<Nature> fields[]{
      key("cid", &Nature::cid),
      field("nature_type", &Nature::nature_type),
      field("good", &Nature::good),
      field("bad", &Nature::bad)};
};

// Its cid is what Nature::nature_type holds; renumbering a tag leaves those rows pointing at the
// old id.
struct NatureTag {
  int cid = 0;
  std::string good;
  std::string bad;

  static constexpr std::string_view table_name = "NatureTag";
  static constexpr Field<NatureTag> fields[]{
      key("cid", &NatureTag::cid),
      field("good", &NatureTag::good),
      field("bad", &NatureTag::bad)};
};

// A missing name leaves an empty text and is noted, while a missing cid costs the whole row.
struct SocialType {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "SocialType";
  static constexpr Field<SocialType> fields[]{
      key("cid", &SocialType::cid),
      field("name", &SocialType::name)};
};

struct CauseOfDeath {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "CauseOfDeath";
  static constexpr Field<CauseOfDeath> fields[]{
      key("cid", &CauseOfDeath::cid),
      field("name", &CauseOfDeath::name)};
};

// States and skills.

struct CharacterState {
  int cid = 0;
  std::string name;
  // A row without it gets 0, the same as a row that names type 0; only the present bit tells them
  // apart.
  int type = 0;  // CharacterStateType id

  static constexpr std::string_view table_name = "CharacterState";
  static constexpr Field<CharacterState> fields[]{
      key("cid", &CharacterState::cid),
      field("name", &CharacterState::name),
      field("type", &CharacterState::type)};
};

struct CharacterStateType {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "CharacterStateType";
  static constexpr Field<CharacterStateType> fields[]{
      key("cid", &CharacterStateType::cid),
      field("name", &CharacterStateType::name)};
};

struct Status {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "Status";
  static constexpr Field<Status> fields[]{
      key("cid", &Status::cid),
      field("name", &Status::name)};
};

struct Knowledge {
  // CourseSkillExperience::skill can hold this id or a Language id, so the number alone does not
  // say which table it belongs to.
  int cid = 0;
  std::string name;
  int type = 0;  // KnowledgeType id

  static constexpr std::string_view table_name = "Knowledge";
  static constexpr Field<Knowledge> fields[]{
      key("cid", &Knowledge::cid),
      field("name", &Knowledge::name),
      field("type", &Knowledge::type)};
};

struct KnowledgeType {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "KnowledgeType";
  static constexpr Field<KnowledgeType> fields[]{
      key("cid", &KnowledgeType::cid),
      field("name", &KnowledgeType::name)};
};

struct Language {
  int cid = 0;
  std::string name;
  int difficulty = 0;
  int family = 0;
  std::string info;

  static constexpr std::string_view table_name = "Language";
  // difficulty and family are not declared text_or_whole, so a family written as "2" is a wrong
  // type although 2 is accepted.
  static constexpr Field<Language> fields[]{
      key("cid", &Language::cid),
      field("name", &Language::name),
      field("difficulty", &Language::difficulty),
      field("family", &Language::family),
      field("info", &Language::info)};
};

// School.

struct School {
  int cid = 0;
  std::string name;
  // 5 means Monday to Friday, which are WeekDay ids 0 to 4; a weekday id is a school day when it
  // is below this number.
  int day = 0;  // school days per week, counted from Monday
  int min_age = 0;
  int max_age = 0;

  static constexpr std::string_view table_name = "School";
  static constexpr Field<School> fields[]{
      key("cid", &School::cid),
      field("name", &School::name),
      field("day", &School::day),
      field("min_age", &School::min_age),
      field("max_age", &School::max_age)};
};

struct SchoolSession {
  int cid = 0;
  int school_id = 0;
  // A row that omits it also reads as 0, and so as the morning reading.
  int session = 0;     // lesson slot; slot 0 is the morning reading
  // 8:05 is 805 and 14:30 is 1430. Values compare in clock order, but their difference is not
  // minutes: 935 - 850 is 85 for a lesson of 45 minutes.
  int start_time = 0;  // hour * 100 + minute
  int end_time = 0;

  static constexpr std::string_view table_name = "SchoolSession";
  static constexpr Field<SchoolSession> fields[]{
      key("cid", &SchoolSession::cid),
      field("school_id", &SchoolSession::school_id),
      field("session", &SchoolSession::session),
      field("start_time", &SchoolSession::start_time),
      field("end_time", &SchoolSession::end_time)};
};

// A row joins one school, one phase and one course, so a phase with three courses takes three
// rows.
struct SchoolPhaseCourse {
  int cid = 0;
  int school = 0;
  int phase = 0;
  int course = 0;

  static constexpr std::string_view table_name = "SchoolPhaseCourse";
  static constexpr Field<SchoolPhaseCourse> fields[]{
      key("cid", &SchoolPhaseCourse::cid),
      field("school", &SchoolPhaseCourse::school),
      field("phase", &SchoolPhaseCourse::phase),
      field("course", &SchoolPhaseCourse::course)};
};

struct Course {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "Course";
  static constexpr Field<Course> fields[]{
      key("cid", &Course::cid),
      field("name", &Course::name)};
};

struct CourseSkillExperience {
  int cid = 0;
  int course = 0;
  // Decides which table skill refers to: skill 3 is Knowledge 3 when this is 0 and Language 3 when
  // it is 1 or 2. Left out, it falls back to 0, knowledge.
  int skill_type = 0;  // 0 knowledge, any other value language
  int skill = 0;       // Knowledge or Language id
  double experience = 0;

  static constexpr std::string_view table_name = "CourseSkillExperience";
  static constexpr Field<CourseSkillExperience> fields[]{
      key("cid", &CourseSkillExperience::cid),
      field("course", &CourseSkillExperience::course),
      field("skill_type", &CourseSkillExperience::skill_type),
      field("skill", &CourseSkillExperience::skill),
      field("experience", &CourseSkillExperience::experience)};
};

// Clothes and items.

struct ClothingTem {
  int cid = 0;
  std::string name;
  int clothing_type = 0;  // ClothingType id
  int sex = 0;
  // An int here, while Item::tag is text, so the same JSON key follows a different rule in each
  // table: 3 fits here and "3" does not.
  int tag = 0;
  std::string describe;

  static constexpr std::string_view table_name = "ClothingTem";
  static constexpr Field<ClothingTem> fields[]{
      key("cid", &ClothingTem::cid),
      field("name", &ClothingTem::name),
      field("clothing_type", &ClothingTem::clothing_type),
      field("sex", &ClothingTem::sex),
      field("tag", &ClothingTem::tag),
      field("describe", &ClothingTem::describe)};
};

struct ClothingType {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "ClothingType";
  static constexpr Field<ClothingType> fields[]{
      key("cid", &ClothingType::cid),
      field("name", &ClothingType::name)};
};

// Each row names one ClothingTem, so clothes that share a suit_type need a row each.
struct ClothingSuit {
  int cid = 0;
  int clothing_id = 0;  // ClothingTem id
  int suit_type = 0;
  int sex = 0;

  static constexpr std::string_view table_name = "ClothingSuit";
  static constexpr Field<ClothingSuit> fields[]{
      key("cid", &ClothingSuit::cid),
      field("clothing_id", &ClothingSuit::clothing_id),
      field("suit_type", &ClothingSuit::suit_type),
      field("sex", &ClothingSuit::sex)};
};

struct ClothingEvaluate {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "ClothingEvaluate";
  static constexpr Field<ClothingEvaluate> fields[]{
      key("cid", &ClothingEvaluate::cid),
      field("name", &ClothingEvaluate::name)};
};

struct Item {
  int cid = 0;
  std::string name;
  std::string tag;
  std::string info;

  static constexpr std::string_view table_name = "Item";
  static constexpr Field<Item> fields[]{
      key("cid", &Item::cid),
      field("name", &Item::name),
      field("tag", &Item::tag),
      field("info", &Item::info)};
};

// Food.

struct Food {
  int cid = 0;
  std::string name;
  // This and the next four switches take true, 1 or "1" as on; the text "true" is read as off with
  // no message.
  bool cook = false;
  bool eat = false;
  bool seasoning = false;
  bool fruit = false;
  bool liquid = false;

  static constexpr std::string_view table_name = "Food";
  static constexpr Field<Food> fields[]{
      key("cid", &Food::cid),
      field("name", &Food::name),
      field("cook", &Food::cook),
      field("eat", &Food::eat),
      field("seasoning", &Food::seasoning),
      field("fruit", &Food::fruit),
      field("liquid", &Food::liquid)};
};

// cid numbers the row and food_id the food, so a food that acts on two statuses has two rows.
struct FoodFeel {
  int cid = 0;
  int food_id = 0;
  int feel_id = 0;  // status id
  double feel_value = 0;

  static constexpr std::string_view table_name = "FoodFeel";
  static constexpr Field<FoodFeel> fields[]{
      key("cid", &FoodFeel::cid),
      field("food_id", &FoodFeel::food_id),
      field("feel_id", &FoodFeel::feel_id),
      field("feel_value", &FoodFeel::feel_value)};
};

struct FoodQualityWeight {
  int cid = 0;
  int level = 0;  // cooking skill level
  int quality = 0;
  // For two qualities of one level with weights 1 and 3, a weighted draw gives them 25% and 75%.
  int weight = 0;

  static constexpr std::string_view table_name = "FoodQualityWeight";
  static constexpr Field<FoodQualityWeight> fields[]{
      key("cid", &FoodQualityWeight::cid),
      field("level", &FoodQualityWeight::level),
      field("quality", &FoodQualityWeight::quality),
      field("weight", &FoodQualityWeight::weight)};
};

struct Recipes {
  int cid = 0;
  std::string name;
  // A plain count, unlike the hour * 100 + minute of SchoolSession: 90 is an hour and a half.
  int time = 0;  // minutes
  int cook_type = 0;

  static constexpr std::string_view table_name = "Recipes";
  static constexpr Field<Recipes> fields[]{
      key("cid", &Recipes::cid),
      field("name", &Recipes::name),
      field("time", &Recipes::time),
      field("cook_type", &Recipes::cook_type)};
};

struct RecipesFormula {
  int cid = 0;
  int recipe_id = 0;
  // A row that omits it counts as base, because the default 0 is one of the codes. The parts of a
  // recipe are separate rows that share recipe_id.
  int formula_type = 0;  // 0 base, 1 ingredient, 2 seasoning
  int food_id = 0;

  static constexpr std::string_view table_name = "RecipesFormula";
  static constexpr Field<RecipesFormula> fields[]{
      key("cid", &RecipesFormula::cid),
      field("recipe_id", &RecipesFormula::recipe_id),
      field("formula_type", &RecipesFormula::formula_type),
      field("food_id", &RecipesFormula::food_id)};
};

// Time and sky.

struct WeekDay {
  // Differs from the C library's tm_wday, where 0 is Sunday. (tm_wday + 6) % 7 converts: Sunday 0
  // gives 6 and Monday 1 gives 0.
  int cid = 0;  // 0 Monday ... 6 Sunday
  std::string name;

  static constexpr std::string_view table_name = "WeekDay";
  static constexpr Field<WeekDay> fields[]{
      key("cid", &WeekDay::cid),
      field("name", &WeekDay::name)};
};

struct Season {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "Season";
  static constexpr Field<Season> fields[]{
      key("cid", &Season::cid),
      field("name", &Season::name)};
};

struct SolarPeriod {
  int cid = 0;
  std::string name;
  // Several periods can name one season. The link goes only this way, as Season keeps no list of
  // its periods.
  int season = 0;  // Season id

  static constexpr std::string_view table_name = "SolarPeriod";
  static constexpr Field<SolarPeriod> fields[]{
      key("cid", &SolarPeriod::cid),
      field("name", &SolarPeriod::name),
      field("season", &SolarPeriod::season)};
};

struct SunTime {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "SunTime";
  static constexpr Field<SunTime> fields[]{
      key("cid", &SunTime::cid),
      field("name", &SunTime::name)};
};

struct Moon {
  int cid = 0;
  std::string name;
  int type = 0;  // 1 waxing, 0 waning
  // Rows that share a limit do not overlap: with 0 to 0.25 and 0.25 to 0.5, phase 0.25 belongs to
  // the first. A phase equal to the lowest min_phase matches no row.
  double min_phase = 0;  // a phase p matches when min_phase < p <= max_phase
  double max_phase = 0;

  static constexpr std::string_view table_name = "Moon";
  static constexpr Field<Moon> fields[]{
      key("cid", &Moon::cid),
      field("name", &Moon::name),
      field("type", &Moon::type),
      field("min_phase", &Moon::min_phase),
      field("max_phase", &Moon::max_phase)};
};

// Interface and system.

struct FontConfig {
  int cid = 0;
  std::string name;  // the style name
  std::string foreground;
  std::string background;
  std::string font;  // carried, not used: every style takes the font setting
  int font_size = 0;
  // false can mean switched off or not given; the present bit separates the two, and
  // copy_missing_fields leaves a given false alone.
  bool bold = false;  // the file may say "1" or 1
  bool underline = false;
  bool italic = false;
  std::string selectbackground;
  std::string info;  // a note for data authors

  static constexpr std::string_view table_name = "FontConfig";
  // cid and name take bits 0 and 1, the optional fields bits 2 to 10, within the 32 of FieldMask.
  // A row that gives cid, name and bold has present 1 + 2 + 64 = 67, and copy_missing_fields then
  // takes the other eight from another row.
  static constexpr Field<FontConfig> fields[]{
      key("cid", &FontConfig::cid),
      field("name", &FontConfig::name),
      optional_field("foreground", &FontConfig::foreground),
      optional_field("background", &FontConfig::background),
      optional_field("font", &FontConfig::font),
      optional_field("font_size", &FontConfig::font_size),
      optional_field("bold", &FontConfig::bold),
      optional_field("underline", &FontConfig::underline),
      optional_field("italic", &FontConfig::italic),
      optional_field("selectbackground", &FontConfig::selectbackground),
      optional_field("info", &FontConfig::info)};
};

struct BarConfig {
  int cid = 0;
  std::string name;      // the bar id
  // The text in fields has to match the file; another spelling there would report the field as
  // missing and leave this empty.
  std::string ture_bar;  // picture id of a filled cell (the data file's own spelling; kept)
  std::string null_bar;  // picture id of an empty cell
  // A bar of 10 cells with width 2 takes 20 columns.
  int width = 0;         // columns one cell takes

  static constexpr std::string_view table_name = "BarConfig";
  static constexpr Field<BarConfig> fields[]{
      key("cid", &BarConfig::cid),
      field("name", &BarConfig::name),
      field("ture_bar", &BarConfig::ture_bar),
      field("null_bar", &BarConfig::null_bar),
      field("width", &BarConfig::width)};
};

struct InstructType {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "InstructType";
  static constexpr Field<InstructType> fields[]{
      key("cid", &InstructType::cid),
      field("name", &InstructType::name)};
};

struct MoveMenuType {
  int cid = 0;
  std::string name;

  static constexpr std::string_view table_name = "MoveMenuType";
  static constexpr Field<MoveMenuType> fields[]{
      key("cid", &MoveMenuType::cid),
      field("name", &MoveMenuType::name)};
};

struct SystemLanguage {
  // The one text key among these records, so the string overload of key_text serves it and
  // messages name a row as "cid zh_CN".
  std::string cid;  // a language code such as "zh_CN"
  std::string name;

  static constexpr std::string_view table_name = "SystemLanguage";
  static constexpr Field<SystemLanguage> fields[]{
      key("cid", &SystemLanguage::cid),
      field("name", &SystemLanguage::name)};
};

}  // namespace velmora::tables
