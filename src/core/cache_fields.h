/*
 * Pairs the text name of each field with a pointer to that member, so generic code can visit a
 * record without naming its fields. The lists hold no values: a walker takes Fields<T>::list,
 * applies each pointer to a T of its own, and can go on into the records that field holds. Started
 * at Fields<Cache>, it can reach characters, maps, scenes, food and timetables, whose lists stand
 * above that of Cache. List order is visiting order, so moving an entry changes the sequence a
 * walker sees.
 */
#pragma once
// The declared members of every world-state record (see core/fields.h): one `Fields<...>` per
// record of core/cache.h, in member order, each checked at compile time to cover its record.
// Only the files that walk members include this (the cache files, the save body, the field
// dumps, settlement's change record); the rest of the game sees core/cache.h alone, which
// keeps these long tuples out of most of the build.
#include <tuple>

#include "core/cache.h"
#include "core/fields.h"

namespace velmora {

template <>
struct Fields<WFrameMouse> {
  // A tuple rather than an array, since the entries may carry different member types; a walker
  // unpacks it at compile time, for instance with std::apply. Being static constexpr, the list is
  // implicitly inline, so several source files can include it without duplicate definitions.
  static constexpr auto list = std::tuple{
      record_field("w_frame_up", &WFrameMouse::w_frame_up),
      record_field("mouse_leave_cmd", &WFrameMouse::mouse_leave_cmd),
      record_field("w_frame_skip_wait_mouse", &WFrameMouse::w_frame_skip_wait_mouse)};
};
// Comes after the list it checks. A member added to the record needs its entry above in the same
// change, or the build stops in the files that include this header.
VELMORA_FIELDS_COVER(WFrameMouse);

template <>
struct Fields<WindowInput> {
  // Building this list touches no shared data, as it holds only pointers to members. A walker that
  // follows one reaches a field the window thread also writes, and has to rely on that field's own
  // atomic or lock, not on the world lock.
  static constexpr auto list = std::tuple{
      record_field("wframe_mouse", &WindowInput::wframe_mouse),
      record_field("input_cache", &WindowInput::input_cache),
      record_field("input_position", &WindowInput::input_position)};
};
VELMORA_FIELDS_COVER(WindowInput);

template <>
struct Fields<Height> {
  static constexpr auto list = std::tuple{
      record_field("now_height", &Height::now_height),
      record_field("growth_height", &Height::growth_height),
      record_field("expect_age", &Height::expect_age),
      record_field("expect_height", &Height::expect_height),
      record_field("birth_height", &Height::birth_height)};
};
VELMORA_FIELDS_COVER(Height);

template <>
struct Fields<Food> {
  // Cache::restaurant_data reaches a Food through two keys, a kind and a string, and neither is an
  // entry here. A walker has to take them from the containers.
  static constexpr auto list = std::tuple{
      record_field("id", &Food::id),
      record_field("uid", &Food::uid),
      record_field("quality", &Food::quality),
      record_field("weight", &Food::weight),
      record_field("feel", &Food::feel),
      record_field("maker", &Food::maker),
      record_field("recipe", &Food::recipe),
      record_field("cook", &Food::cook),
      record_field("eat", &Food::eat),
      record_field("seasoning", &Food::seasoning),
      record_field("fruit", &Food::fruit),
      record_field("liquid", &Food::liquid),
      record_field("cook_type", &Food::cook_type)};
};
VELMORA_FIELDS_COVER(Food);

template <>
struct Fields<Recipes> {
  // No entry holds the int key of Cache::recipe_data, so a Recipes walked on its own cannot say
  // which key it belongs to.
  static constexpr auto list = std::tuple{
      record_field("name", &Recipes::name),
      record_field("time", &Recipes::time),
      record_field("base", &Recipes::base),
      record_field("ingredients", &Recipes::ingredients),
      record_field("seasoning", &Recipes::seasoning),
      record_field("cook_type", &Recipes::cook_type)};
};
VELMORA_FIELDS_COVER(Recipes);

template <>
struct Fields<Clothing> {
  static constexpr auto list = std::tuple{
      record_field("uid", &Clothing::uid),
      record_field("tem_id", &Clothing::tem_id),
      record_field("sexy", &Clothing::sexy),
      record_field("handsome", &Clothing::handsome),
      record_field("elegant", &Clothing::elegant),
      record_field("fresh", &Clothing::fresh),
      record_field("sweet", &Clothing::sweet),
      record_field("warm", &Clothing::warm),
      record_field("cleanliness", &Clothing::cleanliness),
      record_field("price", &Clothing::price),
      record_field("evaluation", &Clothing::evaluation),
      record_field("wear", &Clothing::wear)};
};
VELMORA_FIELDS_COVER(Clothing);

template <>
struct Fields<Behavior> {
  // behavior_id takes its numbers from core/behavior_ids.h, where 1 is both MOVE and STATUS_MOVE.
  // It is a field apart from Character::state, so a walker that sets one leaves the other as it
  // was.
  static constexpr auto list = std::tuple{
      record_field("start_time", &Behavior::start_time),
      record_field("duration", &Behavior::duration),
      record_field("behavior_id", &Behavior::behavior_id),
      record_field("move_target", &Behavior::move_target),
      record_field("move_src", &Behavior::move_src),
      record_field("eat_food", &Behavior::eat_food),
      record_field("food_name", &Behavior::food_name),
      record_field("food_quality", &Behavior::food_quality),
      record_field("course_id", &Behavior::course_id)};
};
VELMORA_FIELDS_COVER(Behavior);

template <>
struct Fields<Character> {
  // Zero is a meaningful value in some of these fields, so a walker must not drop it as empty: a
  // target_character_id of 0 names the player, and a cause_of_death of 0 is DEATH_HUNGER, which on
  // its own does not say that the character is dead.
  static constexpr auto list = std::tuple{
      record_field("cid", &Character::cid),
      record_field("name", &Character::name),
      record_field("nick_name", &Character::nick_name),
      record_field("sex", &Character::sex),
      record_field("age", &Character::age),
      record_field("end_age", &Character::end_age),
      record_field("birthday", &Character::birthday),
      record_field("adv", &Character::adv),
      record_field("intimate", &Character::intimate),
      record_field("hit_point", &Character::hit_point),
      record_field("hit_point_max", &Character::hit_point_max),
      record_field("mana_point", &Character::mana_point),
      record_field("mana_point_max", &Character::mana_point_max),
      record_field("hit_point_tem", &Character::hit_point_tem),
      record_field("mana_point_tem", &Character::mana_point_tem),
      record_field("height", &Character::height),
      record_field("weight", &Character::weight),
      record_field("weight_tem", &Character::weight_tem),
      record_field("bodyfat_tem", &Character::bodyfat_tem),
      record_field("bodyfat", &Character::bodyfat),
      record_field("state", &Character::state),
      record_field("status", &Character::status),
      record_field("behavior", &Character::behavior),
      record_field("position", &Character::position),
      record_field("classroom", &Character::classroom),
      record_field("officeroom", &Character::officeroom),
      record_field("dormitory", &Character::dormitory),
      record_field("knowledge", &Character::knowledge),
      record_field("language", &Character::language),
      record_field("mother_tongue", &Character::mother_tongue),
      record_field("knowledge_interest", &Character::knowledge_interest),
      record_field("language_interest", &Character::language_interest),
      record_field("nature", &Character::nature),
      record_field("clothing", &Character::clothing),
      record_field("clothing_data", &Character::clothing_data),
      record_field("put_on", &Character::put_on),
      record_field("clothing_tem", &Character::clothing_tem),
      record_field("item", &Character::item),
      record_field("food_bag", &Character::food_bag),
      record_field("social_contact", &Character::social_contact),
      record_field("social_contact_data", &Character::social_contact_data),
      record_field("social_contact_last_time", &Character::social_contact_last_time),
      record_field("social_contact_last_cut_down_time", &Character::social_contact_last_cut_down_time),
      record_field("favorability", &Character::favorability),
      record_field("target_character_id", &Character::target_character_id),
      record_field("follow", &Character::follow),
      record_field("collection_character", &Character::collection_character),
      record_field("dead", &Character::dead),
      record_field("cause_of_death", &Character::cause_of_death),
      record_field("last_hunger_time", &Character::last_hunger_time),
      record_field("extreme_exhaustion_time", &Character::extreme_exhaustion_time),
      record_field("ai_target", &Character::ai_target),
      record_field("premise_data", &Character::premise_data)};
};
VELMORA_FIELDS_COVER(Character);

template <>
struct Fields<NpcTem> {
  // The capitals belong to the names: code that looks fields up by text would not find "name" for
  // "Name". Cache keeps these records in two vectors, so they have a position there instead of a
  // key.
  static constexpr auto list = std::tuple{
      record_field("Name", &NpcTem::Name),
      record_field("Sex", &NpcTem::Sex),
      record_field("Age", &NpcTem::Age),
      record_field("Weight", &NpcTem::Weight),
      record_field("BodyFat", &NpcTem::BodyFat),
      record_field("MotherTongue", &NpcTem::MotherTongue),
      record_field("Position", &NpcTem::Position),
      record_field("AdvNpc", &NpcTem::AdvNpc)};
};
VELMORA_FIELDS_COVER(NpcTem);

template <>
struct Fields<MapDrawText> {
  static constexpr auto list = std::tuple{
      record_field("text", &MapDrawText::text),
      record_field("is_button", &MapDrawText::is_button)};
};
VELMORA_FIELDS_COVER(MapDrawText);

template <>
struct Fields<MapDrawLine> {
  // Each pointer names a member, not an address inside some object, so this one list serves every
  // MapDrawLine there is.
  static constexpr auto list = std::tuple{
      record_field("width", &MapDrawLine::width),
      record_field("draw_list", &MapDrawLine::draw_list)};
};
VELMORA_FIELDS_COVER(MapDrawLine);

template <>
struct Fields<MapDraw> {
  // A single field still gets a tuple, one entry long, so walkers need no separate case for it.
  static constexpr auto list = std::tuple{
      record_field("draw_text", &MapDraw::draw_text)};
};
VELMORA_FIELDS_COVER(MapDraw);

template <>
struct Fields<TargetPath> {
  // List order follows the declarations: a member placed between path and time in the struct
  // belongs between these two entries, not at the end.
  static constexpr auto list = std::tuple{
      record_field("path", &TargetPath::path),
      record_field("time", &TargetPath::time)};
};
VELMORA_FIELDS_COVER(TargetPath);

template <>
struct Fields<Scene> {
  // Cache::scene_data holds these under a string key, and scene_path travels inside the record as
  // well; writing scene_path through this list leaves the key as it was.
  static constexpr auto list = std::tuple{
      record_field("scene_path", &Scene::scene_path),
      record_field("scene_name", &Scene::scene_name),
      record_field("in_door", &Scene::in_door),
      record_field("scene_tag", &Scene::scene_tag),
      record_field("character_list", &Scene::character_list)};
};
VELMORA_FIELDS_COVER(Scene);

template <>
struct Fields<Map> {
  // Map is a record of this program, not a container: Cache::map_data stores it as the value of an
  // OrderedMap. OrderedMap has no list in this header, so a walker needs its own way through keys
  // and values.
  static constexpr auto list = std::tuple{
      record_field("map_path", &Map::map_path),
      record_field("map_name", &Map::map_name),
      record_field("path_edge", &Map::path_edge),
      record_field("map_draw", &Map::map_draw),
      record_field("sorted_path", &Map::sorted_path)};
};
VELMORA_FIELDS_COVER(Map);

template <>
struct Fields<TeacherTimeTable> {
  // None of these entries says whose row it is: in Cache::teacher_school_timetable an int key
  // leads to a vector of rows, and only that key tells.
  static constexpr auto list = std::tuple{
      record_field("class_room", &TeacherTimeTable::class_room),
      record_field("week_day", &TeacherTimeTable::week_day),
      record_field("class_times", &TeacherTimeTable::class_times),
      record_field("course", &TeacherTimeTable::course),
      record_field("time", &TeacherTimeTable::time),
      record_field("end_time", &TeacherTimeTable::end_time)};
};
VELMORA_FIELDS_COVER(TeacherTimeTable);

template <>
struct Fields<ExecuteTarget> {
  // score here and Cache::character_target_score_data are separate fields in separate lists; a
  // walker that writes one does not update the other.
  static constexpr auto list = std::tuple{
      record_field("uid", &ExecuteTarget::uid),
      record_field("affiliation", &ExecuteTarget::affiliation),
      record_field("weight", &ExecuteTarget::weight),
      record_field("score", &ExecuteTarget::score)};
};
VELMORA_FIELDS_COVER(ExecuteTarget);

template <>
struct Fields<TargetChange> {
  // Cache has no field of this type, so this list serves code that starts from a change record
  // instead of from the world state.
  static constexpr auto list = std::tuple{
      record_field("old_social", &TargetChange::old_social),
      record_field("new_social", &TargetChange::new_social),
      record_field("status", &TargetChange::status),
      record_field("favorability", &TargetChange::favorability),
      record_field("wear", &TargetChange::wear)};
};
VELMORA_FIELDS_COVER(TargetChange);

template <>
struct Fields<CharacterStatusChange> {
  // hit_point, mana_point, status, language and knowledge are also names in Fields<Character>, but
  // a pointer to a member of one of these classes cannot be applied to an object of the other.
  // Code working on both has to match entries by name.
  static constexpr auto list = std::tuple{
      record_field("hit_point", &CharacterStatusChange::hit_point),
      record_field("mana_point", &CharacterStatusChange::mana_point),
      record_field("status", &CharacterStatusChange::status),
      record_field("language", &CharacterStatusChange::language),
      record_field("knowledge", &CharacterStatusChange::knowledge),
      record_field("target_change", &CharacterStatusChange::target_change),
      record_field("wear", &CharacterStatusChange::wear)};
};
VELMORA_FIELDS_COVER(CharacterStatusChange);

template <>
struct Fields<Cache> {
  // Being listed does not mean being stored: targeted_by and fading_due are rebuilt instead, so
  // code that saves through this list has to tell them apart. similar_character_searcher is a
  // shared pointer, null until an index is set, and its entry leads to the pointer, not to the
  // index behind it. random_engine has to be saved with the rest, or a loaded game would draw
  // different numbers from the one it came from.
  static constexpr auto list = std::tuple{
      record_field("now_panel_id", &Cache::now_panel_id),
      record_field("back_save_panel", &Cache::back_save_panel),
      record_field("window_input", &Cache::window_input),
      record_field("instruct_filter", &Cache::instruct_filter),
      record_field("is_collection", &Cache::is_collection),
      record_field("game_time", &Cache::game_time),
      record_field("school_longitude", &Cache::school_longitude),
      record_field("school_latitude", &Cache::school_latitude),
      record_field("sun_phase", &Cache::sun_phase),
      record_field("moon_phase", &Cache::moon_phase),
      record_field("character_data", &Cache::character_data),
      record_field("npc_tem_data", &Cache::npc_tem_data),
      record_field("random_npc_list", &Cache::random_npc_list),
      record_field("npc_name_data", &Cache::npc_name_data),
      record_field("total_number_of_people_of_all_ages", &Cache::total_number_of_people_of_all_ages),
      record_field("total_height_by_age", &Cache::total_height_by_age),
      record_field("total_bodyfat_by_age", &Cache::total_bodyfat_by_age),
      record_field("average_height_by_age", &Cache::average_height_by_age),
      record_field("average_bodyfat_by_age", &Cache::average_bodyfat_by_age),
      record_field("character_vector_data", &Cache::character_vector_data),
      record_field("similar_character_searcher", &Cache::similar_character_searcher),
      record_field("targeted_by", &Cache::targeted_by),
      record_field("fading_due", &Cache::fading_due),
      record_field("classroom_students_data", &Cache::classroom_students_data),
      record_field("map_data", &Cache::map_data),
      record_field("scene_data", &Cache::scene_data),
      record_field("no_character_scene_set", &Cache::no_character_scene_set),
      record_field("over_behavior_character", &Cache::over_behavior_character),
      record_field("character_target_data", &Cache::character_target_data),
      record_field("character_target_score_data", &Cache::character_target_score_data),
      record_field("character_premise_target_data", &Cache::character_premise_target_data),
      record_field("course_data", &Cache::course_data),
      record_field("course_time_table_data", &Cache::course_time_table_data),
      record_field("course_school_phase_knowledge_experience", &Cache::course_school_phase_knowledge_experience),
      record_field("course_school_phase_language_experience", &Cache::course_school_phase_language_experience),
      record_field("teacher_course_experience", &Cache::teacher_course_experience),
      record_field("classroom_teacher_data", &Cache::classroom_teacher_data),
      record_field("teacher_school_timetable", &Cache::teacher_school_timetable),
      record_field("teacher_class_week_day_data", &Cache::teacher_class_week_day_data),
      record_field("class_timetable_teacher_data", &Cache::class_timetable_teacher_data),
      record_field("teacher_class_time_table", &Cache::teacher_class_time_table),
      record_field("recipe_data", &Cache::recipe_data),
      record_field("restaurant_data", &Cache::restaurant_data),
      record_field("clothing_shop", &Cache::clothing_shop),
      record_field("random_engine", &Cache::random_engine)};
};
// Covers the fields of Cache itself; a member added to Character or Scene is caught by that
// record's own check.
VELMORA_FIELDS_COVER(Cache);

}  // namespace velmora
