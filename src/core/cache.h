#pragma once
// The world state: every mutable record of a game lives in one `Cache`. A save is a copy of
// it and loading replaces its fields in place, so anything that must survive a save and load
// belongs here and nothing else does. Records are plain structs with fixed initial values;
// each one declares its members once in `Fields<...>` (core/cache_fields.h, kept apart because
// only the few files that walk members need them), and the cache files, the save body and the
// test comparisons walk those declarations. The records themselves live in their own headers
// and most files reach the tables through core/world_tables.h, so only the files that copy or
// walk a whole world include this one: a table that rules or screens read gets its accessor
// there.
//
// Threads. The logic thread owns the world state and holds the world lock (`world_mutex()`,
// below) for as long as it runs, releasing it only while it waits for an order. So a reader
// that takes the lock (the autosave's `snapshot_world`) always sees the world between two
// orders, never half-way through a change. The window thread never takes the lock and never
// sees the whole record: it is handed only `WindowInput`, the few fields it writes, which
// are atomic or guarded by their own lock.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/character_record.h"
#include "core/fading_index.h"
#include "core/gapped_map.h"
#include "core/ordered.h"
#include "core/out_of_line_members.h"
#include "core/place_records.h"
#include "core/rng.h"
#include "core/shared_value.h"
#include "core/target_index.h"
#include "core/town_records.h"
#include "core/window_input.h"
#include "core/world_fwd.h"
#include "core/world_tables.h"

namespace velmora {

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
  // When each character's feelings can next fade (core/fading_index.h); rebuilt, not stored.
  FadingIndex fading_due;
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
  // Which goals each premise id admits, once meant to let the planner skip goals by premise. The
  // planner resolves each goal's premises to slots at load time instead (PreparedContent), and
  // nothing reads or writes this map; it stays because stored saves carry it.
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
  OrderedMap<TextOrNumber, GappedMap<std::string, Food>> restaurant_data;
  OrderedMap<int, OrderedMap<std::string, Clothing>> clothing_shop;

  // Every random draw of the game (core/rng.h). It travels with the world, so a loaded save
  // goes on drawing exactly as the game it came from would have.
  RandomEngine random_engine;
};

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
