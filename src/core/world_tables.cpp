/*
 * Creates and deletes the world state and hands out its members one at a time, through functions
 * named after them. The accessors return references into the world they are given: nothing is
 * copied and no lock is taken, so a reference must not outlive that world. Creating, deleting and
 * member access all need the full definition of Cache, which is included here.
 */
#include "core/world_tables.h"

#include "core/cache.h"

namespace velmora {

// Cache must be complete at this point: delete on a type that is only declared would not run its
// destructor. Null is ignored.
void WorldDeleter::operator()(Cache* world) const { delete world; }

OwnedWorld make_world() { return OwnedWorld(new Cache()); }

// One definition per member; a declaration in the header that disagrees with the member's type
// is a second overload differing only in its return type, which does not compile.
#define VELMORA_WORLD_TABLE(member)                                                          \
  decltype(Cache::member)& member(Cache& world) { return world.member; }                     \
  const decltype(Cache::member)& member(const Cache& world) { return world.member; }

// Each line yields two overloads: a Cache& gives a reference that can be written through, a const
// Cache& a read-only one.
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
VELMORA_WORLD_TABLE(recipe_data)
VELMORA_WORLD_TABLE(clothing_shop)
VELMORA_WORLD_TABLE(back_save_panel)
VELMORA_WORLD_TABLE(instruct_filter)
VELMORA_WORLD_TABLE(school_latitude)
VELMORA_WORLD_TABLE(school_longitude)
VELMORA_WORLD_TABLE(sun_phase)
VELMORA_WORLD_TABLE(moon_phase)
VELMORA_WORLD_TABLE(over_behavior_character)
VELMORA_WORLD_TABLE(character_target_data)
VELMORA_WORLD_TABLE(character_target_score_data)
VELMORA_WORLD_TABLE(targeted_by)
VELMORA_WORLD_TABLE(fading_due)
VELMORA_WORLD_TABLE(npc_name_data)
VELMORA_WORLD_TABLE(average_height_by_age)
VELMORA_WORLD_TABLE(average_bodyfat_by_age)
VELMORA_WORLD_TABLE(course_data)
VELMORA_WORLD_TABLE(course_school_phase_knowledge_experience)
VELMORA_WORLD_TABLE(course_school_phase_language_experience)
VELMORA_WORLD_TABLE(teacher_course_experience)
VELMORA_WORLD_TABLE(classroom_teacher_data)
VELMORA_WORLD_TABLE(teacher_class_week_day_data)
VELMORA_WORLD_TABLE(class_timetable_teacher_data)
VELMORA_WORLD_TABLE(teacher_class_time_table)

#undef VELMORA_WORLD_TABLE

}  // namespace velmora
