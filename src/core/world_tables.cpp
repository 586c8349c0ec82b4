#include "core/world_tables.h"

#include "core/cache.h"

namespace velmora {

// One definition per member; a declaration in the header that disagrees with the member's type
// is a second overload differing only in its return type, which does not compile.
#define VELMORA_WORLD_TABLE(member)                                                          \
  decltype(Cache::member)& member(Cache& world) { return world.member; }                     \
  const decltype(Cache::member)& member(const Cache& world) { return world.member; }

VELMORA_WORLD_TABLE(character_data)
VELMORA_WORLD_TABLE(scene_data)
VELMORA_WORLD_TABLE(map_data)
VELMORA_WORLD_TABLE(no_character_scene_set)
VELMORA_WORLD_TABLE(game_time)
VELMORA_WORLD_TABLE(now_panel_id)
VELMORA_WORLD_TABLE(is_collection)
VELMORA_WORLD_TABLE(window_input)
VELMORA_WORLD_TABLE(classroom_students_data)
VELMORA_WORLD_TABLE(teacher_school_timetable)
VELMORA_WORLD_TABLE(course_time_table_data)
VELMORA_WORLD_TABLE(restaurant_data)
VELMORA_WORLD_TABLE(random_engine)

#undef VELMORA_WORLD_TABLE

}  // namespace velmora
