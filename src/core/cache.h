#pragma once
// The world state: every mutable record of a game lives in one `Cache`. A save is a copy of
// it and loading replaces its fields in place, so anything that must survive a save and load
// belongs here and nothing else does. Records are plain structs with fixed initial values;
// each one declares its members once in `Fields<...>` beside it (core/fields.h), and the
// cache files, the save body and the test comparisons walk those declarations.
//
// Threads. The logic thread owns the world state and holds the world lock (`world_mutex()`,
// below) for as long as it runs, releasing it only while it waits for an order. So a reader
// that takes the lock (the autosave's `snapshot_world`) always sees the world between two
// orders, never half-way through a change. The window thread never takes the lock and never
// sees the whole record: it is handed only `WindowInput`, the few fields it writes, which
// are atomic or guarded by their own lock.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "core/fields.h"
#include "core/ordered.h"
#include "core/out_of_line_members.h"
#include "core/rng.h"
#include "core/shared_value.h"
#include "core/target_index.h"

namespace velmora {

class SimilarCharacterSearcher;

// A scene path: folder names from the map root down to a scene or map.
using ScenePath = std::vector<std::string>;
// Ids that the data files give either as text or as a whole number.
using TextOrNumber = std::variant<long long, std::string>;

// Mouse and wait flags, written by the window thread and the logic thread.
struct WFrameMouse {
  AtomicInt w_frame_up{2};               // 0 while a wait is in progress; a click sets 1
  AtomicInt mouse_leave_cmd{1};          // 0 while the pointer is over a command
  AtomicInt w_frame_skip_wait_mouse{0};  // 1 makes every later wait return at once
};
template <>
struct Fields<WFrameMouse> {
  static constexpr auto list = std::tuple{
      record_field("w_frame_up", &WFrameMouse::w_frame_up),
      record_field("mouse_leave_cmd", &WFrameMouse::mouse_leave_cmd),
      record_field("w_frame_skip_wait_mouse", &WFrameMouse::w_frame_skip_wait_mouse)};
};
VELMORA_FIELDS_COVER(WFrameMouse);

// What the window thread writes and the logic thread reads: the mouse and wait flags and the
// order history. Front-ends and the console model are given this record, not the `Cache`
// around it, so no view can read characters from the window thread. Each field is atomic
// or carries its own lock, so the window needs no world lock to touch them.
struct WindowInput {
  WFrameMouse wframe_mouse;
  SharedTextList input_cache;  // at most 21 orders, oldest first
  AtomicInt input_position{0};  // position while browsing the history; 0 when not browsing
};
template <>
struct Fields<WindowInput> {
  static constexpr auto list = std::tuple{
      record_field("wframe_mouse", &WindowInput::wframe_mouse),
      record_field("input_cache", &WindowInput::input_cache),
      record_field("input_position", &WindowInput::input_position)};
};
VELMORA_FIELDS_COVER(WindowInput);

struct Height {
  double now_height = 0;
  double growth_height = 0;
  double expect_age = 0;
  double expect_height = 0;
  double birth_height = 0;
};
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

struct Food {
  TextOrNumber id = 0LL;
  std::optional<std::string> uid;
  int quality = 0;
  double weight = 0;
  OrderedMap<int, double> feel;
  std::string maker;
  int recipe = -1;
  bool cook = false;
  bool eat = false;
  bool seasoning = false;
  bool fruit = false;
  bool liquid = false;
  int cook_type = 0;
};
template <>
struct Fields<Food> {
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

struct Recipes {
  std::string name;
  int time = 0;
  std::vector<int> base;
  std::vector<int> ingredients;
  std::vector<int> seasoning;
  int cook_type = 0;
};
template <>
struct Fields<Recipes> {
  static constexpr auto list = std::tuple{
      record_field("name", &Recipes::name),
      record_field("time", &Recipes::time),
      record_field("base", &Recipes::base),
      record_field("ingredients", &Recipes::ingredients),
      record_field("seasoning", &Recipes::seasoning),
      record_field("cook_type", &Recipes::cook_type)};
};
VELMORA_FIELDS_COVER(Recipes);

struct Clothing {
  std::string uid;
  int tem_id = 0;
  double sexy = 0;
  double handsome = 0;
  double elegant = 0;
  double fresh = 0;
  double sweet = 0;
  double warm = 0;
  double cleanliness = 0;
  double price = 0;
  std::string evaluation;
  int wear = 0;
};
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

struct Behavior {
  long long start_time = 0;
  int duration = 0;
  int behavior_id = 0;
  ScenePath move_target;
  ScenePath move_src;
  std::optional<Food> eat_food;
  std::string food_name;
  int food_quality = 0;
  int course_id = 0;
};
template <>
struct Fields<Behavior> {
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

struct Character {
  VELMORA_DECLARE_MEMBERWISE(Character);  // defaulted once, in the .cpp

  int cid = 0;
  std::string name;
  std::string nick_name;
  int sex = 0;
  int age = 17;
  double end_age = 74;
  long long birthday = 0;
  int adv = 0;
  int intimate = 0;
  double hit_point = 0;
  double hit_point_max = 0;
  double mana_point = 0;
  double mana_point_max = 0;
  int hit_point_tem = 1;
  int mana_point_tem = 1;
  Height height;
  double weight = 0;
  int weight_tem = 1;
  int bodyfat_tem = 1;
  double bodyfat = 0;
  int state = 0;
  OrderedMap<int, double> status;
  Behavior behavior;
  ScenePath position{"0"};
  std::string classroom;
  ScenePath officeroom;
  std::string dormitory;
  OrderedMap<int, double> knowledge;
  OrderedMap<int, double> language;
  int mother_tongue = 0;
  OrderedMap<int, double> knowledge_interest;
  OrderedMap<int, double> language_interest;
  OrderedMap<int, double> nature;  // drawn as reals in [0, 100]
  OrderedMap<int, OrderedMap<std::string, Clothing>> clothing;
  OrderedMap<int, OrderedSet<std::string>> clothing_data;
  OrderedMap<int, std::string> put_on;
  int clothing_tem = 0;
  OrderedSet<int> item;
  OrderedMap<std::string, Food> food_bag;
  OrderedMap<int, OrderedSet<int>> social_contact;
  OrderedMap<int, int> social_contact_data;
  OrderedMap<int, long long> social_contact_last_time;
  OrderedMap<int, long long> social_contact_last_cut_down_time;
  OrderedMap<int, double> favorability;
  int target_character_id = 0;
  int follow = -1;
  OrderedSet<int> collection_character;
  int dead = 0;
  int cause_of_death = -1;
  long long last_hunger_time = 0;
  long long extreme_exhaustion_time = 0;
  std::string ai_target;  // target uid; empty stands for "no goal"
  OrderedMap<std::string, double> premise_data;
};
template <>
struct Fields<Character> {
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

struct NpcTem {
  std::string Name;
  int Sex = 0;
  int Age = 0;
  int Weight = 0;
  int BodyFat = 0;
  TextOrNumber MotherTongue = std::string();
  ScenePath Position;
  int AdvNpc = 0;
};
template <>
struct Fields<NpcTem> {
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

struct MapDrawText {
  std::string text;
  int is_button = 0;
};
template <>
struct Fields<MapDrawText> {
  static constexpr auto list = std::tuple{
      record_field("text", &MapDrawText::text),
      record_field("is_button", &MapDrawText::is_button)};
};
VELMORA_FIELDS_COVER(MapDrawText);

struct MapDrawLine {
  int width = 0;
  std::vector<MapDrawText> draw_list;
};
template <>
struct Fields<MapDrawLine> {
  static constexpr auto list = std::tuple{
      record_field("width", &MapDrawLine::width),
      record_field("draw_list", &MapDrawLine::draw_list)};
};
VELMORA_FIELDS_COVER(MapDrawLine);

struct MapDraw {
  std::vector<MapDrawLine> draw_text;
};
template <>
struct Fields<MapDraw> {
  static constexpr auto list = std::tuple{
      record_field("draw_text", &MapDraw::draw_text)};
};
VELMORA_FIELDS_COVER(MapDraw);

struct TargetPath {
  std::vector<std::string> path;  // node ids after the start, target included
  std::vector<int> time;          // minutes of each leg
};
template <>
struct Fields<TargetPath> {
  static constexpr auto list = std::tuple{
      record_field("path", &TargetPath::path),
      record_field("time", &TargetPath::time)};
};
VELMORA_FIELDS_COVER(TargetPath);

struct Scene {
  std::string scene_path;
  std::string scene_name;
  bool in_door = false;
  std::string scene_tag;
  OrderedSet<int> character_list;
};
template <>
struct Fields<Scene> {
  static constexpr auto list = std::tuple{
      record_field("scene_path", &Scene::scene_path),
      record_field("scene_name", &Scene::scene_name),
      record_field("in_door", &Scene::in_door),
      record_field("scene_tag", &Scene::scene_tag),
      record_field("character_list", &Scene::character_list)};
};
VELMORA_FIELDS_COVER(Scene);

struct Map {
  std::string map_path;
  std::string map_name;
  OrderedMap<std::string, OrderedMap<std::string, int>> path_edge;
  MapDraw map_draw;
  OrderedMap<std::string, OrderedMap<std::string, TargetPath>> sorted_path;
};
template <>
struct Fields<Map> {
  static constexpr auto list = std::tuple{
      record_field("map_path", &Map::map_path),
      record_field("map_name", &Map::map_name),
      record_field("path_edge", &Map::path_edge),
      record_field("map_draw", &Map::map_draw),
      record_field("sorted_path", &Map::sorted_path)};
};
VELMORA_FIELDS_COVER(Map);

struct TeacherTimeTable {
  ScenePath class_room;
  int week_day = 0;
  int class_times = 0;
  int course = 0;
  int time = 0;
  int end_time = 0;
};
template <>
struct Fields<TeacherTimeTable> {
  static constexpr auto list = std::tuple{
      record_field("class_room", &TeacherTimeTable::class_room),
      record_field("week_day", &TeacherTimeTable::week_day),
      record_field("class_times", &TeacherTimeTable::class_times),
      record_field("course", &TeacherTimeTable::course),
      record_field("time", &TeacherTimeTable::time),
      record_field("end_time", &TeacherTimeTable::end_time)};
};
VELMORA_FIELDS_COVER(TeacherTimeTable);

struct ExecuteTarget {
  std::string uid;
  std::string affiliation;
  double weight = 0;
  double score = 0;
};
template <>
struct Fields<ExecuteTarget> {
  static constexpr auto list = std::tuple{
      record_field("uid", &ExecuteTarget::uid),
      record_field("affiliation", &ExecuteTarget::affiliation),
      record_field("weight", &ExecuteTarget::weight),
      record_field("score", &ExecuteTarget::score)};
};
VELMORA_FIELDS_COVER(ExecuteTarget);

struct TargetChange {
  int old_social = 0;
  int new_social = 0;
  OrderedMap<int, double> status;
  double favorability = 0;
  OrderedMap<int, Clothing> wear;
};
template <>
struct Fields<TargetChange> {
  static constexpr auto list = std::tuple{
      record_field("old_social", &TargetChange::old_social),
      record_field("new_social", &TargetChange::new_social),
      record_field("status", &TargetChange::status),
      record_field("favorability", &TargetChange::favorability),
      record_field("wear", &TargetChange::wear)};
};
VELMORA_FIELDS_COVER(TargetChange);

struct CharacterStatusChange {
  double hit_point = 0;
  double mana_point = 0;
  OrderedMap<int, double> status;
  OrderedMap<int, double> language;
  OrderedMap<int, double> knowledge;
  OrderedMap<int, TargetChange> target_change;
  OrderedMap<int, Clothing> wear;
};
template <>
struct Fields<CharacterStatusChange> {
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

// age group -> sex -> value
using AgeSexTable = OrderedMap<int, OrderedMap<int, double>>;

struct Cache {
  VELMORA_DECLARE_MEMBERWISE(Cache);  // defaulted once, in the .cpp

  // Screens and input.
  int now_panel_id = 0;
  int back_save_panel = 0;
  WindowInput window_input;  // the only fields the window thread touches
  OrderedMap<int, int> instruct_filter;
  int is_collection = 0;

  // Clock and sky.
  long long game_time = 0;
  double school_longitude = 0;
  double school_latitude = 0;
  OrderedMap<std::string, OrderedMap<int, OrderedMap<int, int>>> sun_phase;
  OrderedMap<std::string, int> moon_phase;

  // Characters.
  OrderedMap<int, Character> character_data;
  std::vector<NpcTem> npc_tem_data;
  std::vector<NpcTem> random_npc_list;
  OrderedSet<std::string> npc_name_data;
  AgeSexTable total_number_of_people_of_all_ages;
  AgeSexTable total_height_by_age;
  AgeSexTable total_bodyfat_by_age;
  AgeSexTable average_height_by_age;
  AgeSexTable average_bodyfat_by_age;
  std::vector<std::vector<double>> character_vector_data;
  // --- Per-character caches of the character subsystem (character/) ---
  // The similar-character index of the last slice. Its answers are fixed when it is built, so
  // copies of the world state share it; a rebuild replaces the pointer. Its dense matrix is
  // written to character_vector_data only on request (fill_character_vector_data).
  std::shared_ptr<const SimilarCharacterSearcher> similar_character_searcher;
  // Who is busy with whom, from the other side (core/character_target.h); rebuilt, not stored.
  TargetIndex targeted_by;
  // --- end of the character caches ---
  OrderedMap<std::string, OrderedSet<int>> classroom_students_data;

  // Map.
  OrderedMap<std::string, Map> map_data;
  OrderedMap<std::string, Scene> scene_data;
  OrderedSet<std::string> no_character_scene_set;

  // Behaviour engine.
  OrderedSet<int> over_behavior_character;
  OrderedMap<int, ExecuteTarget> character_target_data;
  OrderedMap<int, double> character_target_score_data;
  OrderedMap<std::string, OrderedMap<std::string, int>> character_premise_target_data;

  // School.
  OrderedMap<int, OrderedMap<int, OrderedMap<int, int>>> course_data;
  OrderedMap<int, OrderedMap<int, OrderedMap<int, OrderedMap<int, int>>>> course_time_table_data;
  OrderedMap<int, OrderedMap<int, OrderedMap<int, double>>> course_school_phase_knowledge_experience;
  OrderedMap<int, OrderedMap<int, OrderedMap<int, double>>> course_school_phase_language_experience;
  OrderedMap<int, OrderedMap<int, double>> teacher_course_experience;
  OrderedMap<std::string, OrderedMap<std::string, OrderedMap<int, std::vector<int>>>>
      classroom_teacher_data;
  OrderedMap<int, std::vector<TeacherTimeTable>> teacher_school_timetable;
  OrderedMap<int, OrderedSet<int>> teacher_class_week_day_data;
  OrderedMap<int, OrderedMap<int, OrderedMap<std::string, OrderedMap<int, OrderedMap<int, int>>>>>
      class_timetable_teacher_data;
  // weekday -> lesson number -> teacher id -> classroom path string
  OrderedMap<int, OrderedMap<int, OrderedMap<int, std::string>>> teacher_class_time_table;

  // Food and shops.
  OrderedMap<int, Recipes> recipe_data;
  // kind key: a raw food's id as a number, a recipe index as text; the two never collide
  OrderedMap<TextOrNumber, OrderedMap<std::string, Food>> restaurant_data;
  OrderedMap<int, OrderedMap<std::string, Clothing>> clothing_shop;

  // Every random draw of the game (core/rng.h). It travels with the world, so a loaded save
  // goes on drawing exactly as the game it came from would have.
  RandomEngine random_engine;
};
template <>
struct Fields<Cache> {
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
VELMORA_FIELDS_COVER(Cache);

// The one world state of the process. Loading a save replaces its fields, never the object,
// so a reference taken once stays valid for the whole run.
Cache& cache();

// The world lock (see the top of this file). `WorldLock` is how the logic thread holds it;
// `order_deal` releases it while it waits for an order and takes it back before returning.
std::mutex& world_mutex();

class WorldLock {
 public:
  WorldLock();
  ~WorldLock();
  WorldLock(const WorldLock&) = delete;
  WorldLock& operator=(const WorldLock&) = delete;
  // Whether the calling thread holds the world lock through a WorldLock.
  static bool held_here();
};

// Releases the world lock for the life of the object when the calling thread holds it (the
// logic thread waiting for input), and does nothing otherwise.
class WorldUnlockWhileWaiting {
 public:
  WorldUnlockWhileWaiting();
  ~WorldUnlockWhileWaiting();
  WorldUnlockWhileWaiting(const WorldUnlockWhileWaiting&) = delete;
  WorldUnlockWhileWaiting& operator=(const WorldUnlockWhileWaiting&) = delete;

 private:
  bool released_ = false;
};

// A consistent copy of one moment of the world, for the autosave: waits for the world lock
// (that is, until the logic thread waits for input), copies the record and lets go. Must not
// be called from the thread that holds the lock (that thread may simply copy `cache()`).
Cache snapshot_world();

}  // namespace velmora
