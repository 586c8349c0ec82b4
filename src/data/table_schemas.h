/*
 * Maps each record type to its table name and a list of field declarations, through one RowSchema
 * specialization per type. For the tables:: records the lists repeat the record's own fields in
 * the same order, and read_table works from the record's own, so a new field has to be added in
 * both places. The vectors are built by dynamic initialization, so initializers of other globals
 * cannot rely on them being filled. A specialization must be declared before the first use that
 * would instantiate RowSchema for its type; the order among them, alphabetical by table, has no
 * other effect.
 */
#pragma once
// The member declarations of every table: field name -> record member, in file order.
// "key" fields stop loading when missing, "field" ones load with a default and are reported
// by the data checker, "optional_field" ones may be left out, "text_or_whole" ones accept a
// whole number or its text.
#include "data/event_target.h"
#include "data/row_schema.h"
#include "data/table_rows.h"

namespace velmora {

// A full specialization takes nothing over from the general template, so table and fields both
// have to be given in each one.
template <>
struct RowSchema<tables::AgeTem> {
  using R = tables::AgeTem;
  // A constant expression, unlike fields below, so it can be used before dynamic initialization
  // has run.
  static constexpr std::string_view table = "AgeTem";
  // static inline gives the program one vector however many source files include this header.
  // min_age and max_age are both int, so crossing the two names would compile and silently swap
  // the limits.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("min_age", &R::min_age),
      field("max_age", &R::max_age)};
};

template <>
struct RowSchema<tables::BarConfig> {
  using R = tables::BarConfig;
  static constexpr std::string_view table = "BarConfig";
  // name, ture_bar and null_bar are all texts, so the compiler cannot notice a picture id bound to
  // the wrong member.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("ture_bar", &R::ture_bar),
      field("null_bar", &R::null_bar),
      field("width", &R::width)};
};

template <>
struct RowSchema<tables::BodyFatTem> {
  using R = tables::BodyFatTem;
  static constexpr std::string_view table = "BodyFatTem";
  // Three int members and two double ones share this list, because a Field holds its member
  // pointer in a variant; visiting it leads to the reader for that type.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("sex_type", &R::sex_type),
      field("sub_type", &R::sub_type),
      field("min_value", &R::min_value),
      field("max_value", &R::max_value)};
};

template <>
struct RowSchema<tables::CauseOfDeath> {
  using R = tables::CauseOfDeath;
  static constexpr std::string_view table = "CauseOfDeath";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::CharacterState> {
  using R = tables::CharacterState;
  static constexpr std::string_view table = "CharacterState";
  // type is bound as a plain number. CharacterStateType has its own schema, and the two tables can
  // be read in either order.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("type", &R::type)};
};

template <>
struct RowSchema<tables::CharacterStateType> {
  using R = tables::CharacterStateType;
  static constexpr std::string_view table = "CharacterStateType";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::ClothingEvaluate> {
  using R = tables::ClothingEvaluate;
  static constexpr std::string_view table = "ClothingEvaluate";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::ClothingSuit> {
  using R = tables::ClothingSuit;
  static constexpr std::string_view table = "ClothingSuit";
  // clothing_id, suit_type and sex are all int; only the pairing of text and pointer on each line
  // keeps them apart.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("clothing_id", &R::clothing_id),
      field("suit_type", &R::suit_type),
      field("sex", &R::sex)};
};

template <>
struct RowSchema<tables::ClothingTem> {
  using R = tables::ClothingTem;
  static constexpr std::string_view table = "ClothingTem";
  // tag binds to an int here and to a text in the Item schema; the shared key name carries no
  // shared type.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("clothing_type", &R::clothing_type),
      field("sex", &R::sex),
      field("tag", &R::tag),
      field("describe", &R::describe)};
};

template <>
struct RowSchema<tables::ClothingType> {
  using R = tables::ClothingType;
  static constexpr std::string_view table = "ClothingType";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::Course> {
  using R = tables::Course;
  static constexpr std::string_view table = "Course";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::CourseSkillExperience> {
  using R = tables::CourseSkillExperience;
  static constexpr std::string_view table = "CourseSkillExperience";
  // skill_type and skill belong together, yet each is a separate plain field: a row with skill but
  // no skill_type still loads, and its skill then counts as knowledge.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("course", &R::course),
      field("skill_type", &R::skill_type),
      field("skill", &R::skill),
      field("experience", &R::experience)};
};

template <>
struct RowSchema<tables::EndAgeTem> {
  using R = tables::EndAgeTem;
  static constexpr std::string_view table = "EndAgeTem";
  // Only cid is a key. A row without end_age loads with 0 there and is reported, so a 0 can stand
  // for a value that was never given.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("sex", &R::sex),
      field("end_age", &R::end_age)};
};

// Event is not in the tables namespace, so it is named without that prefix; its members are
// declared in event_target.h.
template <>
struct RowSchema<Event> {
  using R = Event;
  static constexpr std::string_view table = "Event";
  // adv_id and status_id may be written 12 or "12"; the member's type decides what is kept, the
  // number for an int and the text for a string. The key is uid, not the cid of the tables::
  // records.
  static inline const std::vector<Field<R>> fields{
      key("uid", &R::uid),
      text_or_whole("adv_id", &R::adv_id),
      text_or_whole("status_id", &R::status_id),
      field("start", &R::start),
      field("text", &R::text),
      field("premise", &R::premise),
      field("settle", &R::settle)};
};

template <>
struct RowSchema<tables::FontConfig> {
  using R = tables::FontConfig;
  static constexpr std::string_view table = "FontConfig";
  // The nine optional fields may be left out without a report, so a row with cid, name and one
  // colour is complete. Their order fixes their positions, with foreground at 2 and bold at 6, and
  // has to stay the same as in the record.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      optional_field("foreground", &R::foreground),
      optional_field("background", &R::background),
      optional_field("font", &R::font),
      optional_field("font_size", &R::font_size),
      optional_field("bold", &R::bold),
      optional_field("underline", &R::underline),
      optional_field("italic", &R::italic),
      optional_field("selectbackground", &R::selectbackground),
      optional_field("info", &R::info)};
};

template <>
struct RowSchema<tables::Food> {
  using R = tables::Food;
  static constexpr std::string_view table = "Food";
  // Binding to bool members brings in the switch rules: "0", 0 and false are off, and a decimal
  // such as 1.0 is a wrong type.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("cook", &R::cook),
      field("eat", &R::eat),
      field("seasoning", &R::seasoning),
      field("fruit", &R::fruit),
      field("liquid", &R::liquid)};
};

template <>
struct RowSchema<tables::FoodFeel> {
  using R = tables::FoodFeel;
  static constexpr std::string_view table = "FoodFeel";
  // feel_value alone is double: 1.5 fits it but would be a wrong type for food_id or feel_id.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("food_id", &R::food_id),
      field("feel_id", &R::feel_id),
      field("feel_value", &R::feel_value)};
};

template <>
struct RowSchema<tables::FoodQualityWeight> {
  using R = tables::FoodQualityWeight;
  static constexpr std::string_view table = "FoodQualityWeight";
  // The key is cid alone, so two rows may give the same level and quality without any report from
  // the reader.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("level", &R::level),
      field("quality", &R::quality),
      field("weight", &R::weight)};
};

template <>
struct RowSchema<tables::HeightTem> {
  using R = tables::HeightTem;
  static constexpr std::string_view table = "HeightTem";
  // R is set anew in each specialization, so the lines for min_value and max_value read as in
  // WeightTem but point into HeightTem.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("sex", &R::sex),
      field("min_value", &R::min_value),
      field("max_value", &R::max_value)};
};

template <>
struct RowSchema<tables::HitPointTem> {
  using R = tables::HitPointTem;
  // Written out rather than derived from the type, so renaming the struct leaves the name looked
  // up in the file unchanged.
  static constexpr std::string_view table = "HitPointTem";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("max_value", &R::max_value)};
};

template <>
struct RowSchema<tables::InstructType> {
  using R = tables::InstructType;
  static constexpr std::string_view table = "InstructType";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::Item> {
  using R = tables::Item;
  static constexpr std::string_view table = "Item";
  // A null counts as given but of the wrong type, so "tag": null is a fault, while leaving tag out
  // is only noted.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("tag", &R::tag),
      field("info", &R::info)};
};

template <>
struct RowSchema<tables::Knowledge> {
  using R = tables::Knowledge;
  static constexpr std::string_view table = "Knowledge";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("type", &R::type)};
};

template <>
struct RowSchema<tables::KnowledgeType> {
  using R = tables::KnowledgeType;
  static constexpr std::string_view table = "KnowledgeType";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::Language> {
  using R = tables::Language;
  static constexpr std::string_view table = "Language";
  // A field added at the end keeps the positions of the others; one inserted after name would move
  // difficulty, family and info up by one.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("difficulty", &R::difficulty),
      field("family", &R::family),
      field("info", &R::info)};
};

template <>
struct RowSchema<tables::ManaPointTem> {
  using R = tables::ManaPointTem;
  static constexpr std::string_view table = "ManaPointTem";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("max_value", &R::max_value)};
};

template <>
struct RowSchema<tables::Moon> {
  using R = tables::Moon;
  static constexpr std::string_view table = "Moon";
  // Crossing the two limits would compile, but a row from 0.25 to 0.5 would then ask for 0.5 < p
  // <= 0.25 and match no phase.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("type", &R::type),
      field("min_phase", &R::min_phase),
      field("max_phase", &R::max_phase)};
};

template <>
struct RowSchema<tables::MoveMenuType> {
  using R = tables::MoveMenuType;
  static constexpr std::string_view table = "MoveMenuType";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::Nature> {
  using R = tables::Nature;
  static constexpr std::string_view table = "Nature";
  // good and bad are both texts and would swap unnoticed if crossed; NatureTag has the same pair.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("nature_type", &R::nature_type),
      field("good", &R::good),
      field("bad", &R::bad)};
};

template <>
struct RowSchema<tables::NatureTag> {
  using R = tables::NatureTag;
  static constexpr std::string_view table = "NatureTag";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("good", &R::good),
      field("bad", &R::bad)};
};

template <>
struct RowSchema<tables::OccupationAgeRegion> {
  using R = tables::OccupationAgeRegion;
  static constexpr std::string_view table = "OccupationAgeRegion";
  // age_region and region are both int but differ in kind, the first an AgeTem id and the second a
  // weight, so a mix-up would still compile.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("occupation", &R::occupation),
      field("age_region", &R::age_region),
      field("region", &R::region)};
};

template <>
struct RowSchema<tables::OccupationBMIRegion> {
  using R = tables::OccupationBMIRegion;
  static constexpr std::string_view table = "OccupationBMIRegion";
  // bmi_type stands at position 2, where OccupationAgeRegion has age_region; the other three
  // fields are the same in both.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("occupation", &R::occupation),
      field("bmi_type", &R::bmi_type),
      field("region", &R::region)};
};

template <>
struct RowSchema<tables::Recipes> {
  using R = tables::Recipes;
  static constexpr std::string_view table = "Recipes";
  // time binds to an int, so 7.5 minutes is refused and not rounded.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("time", &R::time),
      field("cook_type", &R::cook_type)};
};

template <>
struct RowSchema<tables::RecipesFormula> {
  using R = tables::RecipesFormula;
  static constexpr std::string_view table = "RecipesFormula";
  // cid numbers the part and not the recipe, so one recipe_id can appear in many rows.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("recipe_id", &R::recipe_id),
      field("formula_type", &R::formula_type),
      field("food_id", &R::food_id)};
};

template <>
struct RowSchema<tables::School> {
  using R = tables::School;
  static constexpr std::string_view table = "School";
  // day is a count and not a WeekDay id: 6 here means Monday to Saturday, whereas WeekDay 6 is
  // Sunday.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("day", &R::day),
      field("min_age", &R::min_age),
      field("max_age", &R::max_age)};
};

template <>
struct RowSchema<tables::SchoolPhaseCourse> {
  using R = tables::SchoolPhaseCourse;
  static constexpr std::string_view table = "SchoolPhaseCourse";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("school", &R::school),
      field("phase", &R::phase),
      field("course", &R::course)};
};

template <>
struct RowSchema<tables::SchoolSession> {
  using R = tables::SchoolSession;
  static constexpr std::string_view table = "SchoolSession";
  // JSON numbers allow no leading zero, so eight o'clock is written 800; 0800 would make the file
  // unparsable, and "0800" is a text and a wrong type.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("school_id", &R::school_id),
      field("session", &R::session),
      field("start_time", &R::start_time),
      field("end_time", &R::end_time)};
};

template <>
struct RowSchema<tables::Season> {
  using R = tables::Season;
  static constexpr std::string_view table = "Season";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::SexTem> {
  using R = tables::SexTem;
  static constexpr std::string_view table = "SexTem";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("region", &R::region)};
};

template <>
struct RowSchema<tables::SocialType> {
  using R = tables::SocialType;
  static constexpr std::string_view table = "SocialType";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::SolarPeriod> {
  using R = tables::SolarPeriod;
  static constexpr std::string_view table = "SolarPeriod";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name),
      field("season", &R::season)};
};

template <>
struct RowSchema<tables::Status> {
  using R = tables::Status;
  static constexpr std::string_view table = "Status";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::SunTime> {
  using R = tables::SunTime;
  static constexpr std::string_view table = "SunTime";
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::SystemLanguage> {
  using R = tables::SystemLanguage;
  static constexpr std::string_view table = "SystemLanguage";
  // cid binds to a string member, so the language code is quoted text, unlike the whole-number
  // keys of the other tables:: records.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<Target> {
  using R = Target;
  static constexpr std::string_view table = "Target";
  // state_machine_id takes 5 or "5" alike. needs_hierarchy is a plain field, so a row that leaves
  // it out still loads but is reported.
  static inline const std::vector<Field<R>> fields{
      key("uid", &R::uid),
      field("text", &R::text),
      text_or_whole("state_machine_id", &R::state_machine_id),
      field("premise", &R::premise),
      field("effect", &R::effect),
      field("needs_hierarchy", &R::needs_hierarchy)};
};

template <>
struct RowSchema<tables::WeekDay> {
  using R = tables::WeekDay;
  static constexpr std::string_view table = "WeekDay";
  // The weekday is told by cid and not by the row's place in the file; read_table keeps file order
  // and does not sort.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("name", &R::name)};
};

template <>
struct RowSchema<tables::WeightTem> {
  using R = tables::WeightTem;
  static constexpr std::string_view table = "WeightTem";
  // There is no sex entry here, unlike in HeightTem. A sex key in a row would pass without a
  // message, because read_table looks up declared names only.
  static inline const std::vector<Field<R>> fields{
      key("cid", &R::cid),
      field("min_value", &R::min_value),
      field("max_value", &R::max_value)};
};

}  // namespace velmora
