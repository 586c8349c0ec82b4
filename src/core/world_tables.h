#pragma once
// The world's most used tables, reached through a reference to the world without its whole
// definition. Nearly every rule and screen reads the characters, the scenes or the clock, and
// few read the rest of the world; a file that needs only these includes this header (and the
// records it reads) instead of core/cache.h, so that adding a table to the world rebuilds only
// the files that use the world's definition. Each accessor is named after the member it returns
// and costs one call, so a hot loop takes the table once before it starts.
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/rng.h"
#include "core/world_fwd.h"

namespace velmora {

// The one world state of the process. Loading a save replaces its fields, never the object,
// so a reference taken once stays valid for the whole run.
Cache& cache();

// Characters.
OrderedMap<int, Character>& character_data(Cache& world);
const OrderedMap<int, Character>& character_data(const Cache& world);

// Map.
OrderedMap<std::string, Scene>& scene_data(Cache& world);
const OrderedMap<std::string, Scene>& scene_data(const Cache& world);
OrderedMap<std::string, Map>& map_data(Cache& world);
const OrderedMap<std::string, Map>& map_data(const Cache& world);
OrderedSet<std::string>& no_character_scene_set(Cache& world);
const OrderedSet<std::string>& no_character_scene_set(const Cache& world);

// Clock.
long long& game_time(Cache& world);
const long long& game_time(const Cache& world);

// Screens and input.
int& now_panel_id(Cache& world);
const int& now_panel_id(const Cache& world);
int& is_collection(Cache& world);
const int& is_collection(const Cache& world);
WindowInput& window_input(Cache& world);
const WindowInput& window_input(const Cache& world);

// School.
OrderedMap<std::string, OrderedSet<int>>& classroom_students_data(Cache& world);
const OrderedMap<std::string, OrderedSet<int>>& classroom_students_data(const Cache& world);
OrderedMap<int, std::vector<TeacherTimeTable>>& teacher_school_timetable(Cache& world);
const OrderedMap<int, std::vector<TeacherTimeTable>>& teacher_school_timetable(const Cache& world);
// school -> phase -> weekday -> lesson -> course
OrderedMap<int, OrderedMap<int, OrderedMap<int, OrderedMap<int, int>>>>& course_time_table_data(
    Cache& world);
const OrderedMap<int, OrderedMap<int, OrderedMap<int, OrderedMap<int, int>>>>&
course_time_table_data(const Cache& world);

// Food.
OrderedMap<TextOrNumber, OrderedMap<std::string, Food>>& restaurant_data(Cache& world);
const OrderedMap<TextOrNumber, OrderedMap<std::string, Food>>& restaurant_data(const Cache& world);

// Every random draw of the game.
RandomEngine& random_engine(Cache& world);
const RandomEngine& random_engine(const Cache& world);

}  // namespace velmora
