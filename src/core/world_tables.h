#pragma once
// The world's most used tables, reached through a reference to the world without its whole
// definition. Nearly every rule and screen reads the characters, the scenes or the clock, and
// few read the rest of the world; a file that needs only these includes this header (and the
// records it reads) instead of core/cache.h, so that adding a table to the world rebuilds only
// the files that use the world's definition. Each accessor is named after the member it returns
// and costs one call, so a hot loop takes the table once before it starts.
#include <memory>
#include <string>
#include <vector>

#include "core/gapped_map.h"
#include "core/ordered.h"
#include "core/rng.h"
#include "core/world_fwd.h"

namespace velmora {

// The one world state of the process. Loading a save replaces its fields, never the object,
// so a reference taken once stays valid for the whole run.
Cache& cache();

// A world of its own, every table at its initial value, for a check or a test that must leave
// the process's world alone. Held through a pointer, so its owner needs no definition either.
struct WorldDeleter {
  void operator()(Cache* world) const;
};
using OwnedWorld = std::unique_ptr<Cache, WorldDeleter>;
OwnedWorld make_world();

// Characters.
OrderedMap<int, Character>& character_data(Cache& world);
const OrderedMap<int, Character>& character_data(const Cache& world);

// What the characters are after, and the indexes derived from the characters (never saved).
OrderedSet<int>& over_behavior_character(Cache& world);
const OrderedSet<int>& over_behavior_character(const Cache& world);
OrderedMap<int, ExecuteTarget>& character_target_data(Cache& world);
const OrderedMap<int, ExecuteTarget>& character_target_data(const Cache& world);
OrderedMap<int, double>& character_target_score_data(Cache& world);
const OrderedMap<int, double>& character_target_score_data(const Cache& world);
TargetIndex& targeted_by(Cache& world);
const TargetIndex& targeted_by(const Cache& world);
FadingIndex& fading_due(Cache& world);
const FadingIndex& fading_due(const Cache& world);

// Map.
OrderedMap<std::string, Scene>& scene_data(Cache& world);
const OrderedMap<std::string, Scene>& scene_data(const Cache& world);
OrderedMap<std::string, Map>& map_data(Cache& world);
const OrderedMap<std::string, Map>& map_data(const Cache& world);
OrderedSet<std::string>& no_character_scene_set(Cache& world);
const OrderedSet<std::string>& no_character_scene_set(const Cache& world);

// Clock and sky.
long long& game_time(Cache& world);
const long long& game_time(const Cache& world);
double& school_latitude(Cache& world);
const double& school_latitude(const Cache& world);
double& school_longitude(Cache& world);
const double& school_longitude(const Cache& world);
// date text -> hour -> minute -> phase of the sun
OrderedMap<std::string, OrderedMap<int, OrderedMap<int, int>>>& sun_phase(Cache& world);
const OrderedMap<std::string, OrderedMap<int, OrderedMap<int, int>>>& sun_phase(const Cache& world);
OrderedMap<std::string, int>& moon_phase(Cache& world);
const OrderedMap<std::string, int>& moon_phase(const Cache& world);

// Screens and input.
int& now_panel_id(Cache& world);
const int& now_panel_id(const Cache& world);
int& back_save_panel(Cache& world);
const int& back_save_panel(const Cache& world);
OrderedMap<int, int>& instruct_filter(Cache& world);
const OrderedMap<int, int>& instruct_filter(const Cache& world);
int& is_collection(Cache& world);
const int& is_collection(const Cache& world);
WindowInput& window_input(Cache& world);
const WindowInput& window_input(const Cache& world);

// The population the generator draws from.
OrderedSet<std::string>& npc_name_data(Cache& world);
const OrderedSet<std::string>& npc_name_data(const Cache& world);
// age group -> sex -> value
using AgeSexTable = OrderedMap<int, OrderedMap<int, double>>;
AgeSexTable& average_height_by_age(Cache& world);
const AgeSexTable& average_height_by_age(const Cache& world);
AgeSexTable& average_bodyfat_by_age(Cache& world);
const AgeSexTable& average_bodyfat_by_age(const Cache& world);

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
// school -> phase -> course -> lessons a week
OrderedMap<int, OrderedMap<int, OrderedMap<int, int>>>& course_data(Cache& world);
const OrderedMap<int, OrderedMap<int, OrderedMap<int, int>>>& course_data(const Cache& world);
// school -> phase -> knowledge or language id -> experience of a school year
using CourseExperienceTable = OrderedMap<int, OrderedMap<int, OrderedMap<int, double>>>;
CourseExperienceTable& course_school_phase_knowledge_experience(Cache& world);
const CourseExperienceTable& course_school_phase_knowledge_experience(const Cache& world);
CourseExperienceTable& course_school_phase_language_experience(Cache& world);
const CourseExperienceTable& course_school_phase_language_experience(const Cache& world);
OrderedMap<int, OrderedMap<int, double>>& teacher_course_experience(Cache& world);
const OrderedMap<int, OrderedMap<int, double>>& teacher_course_experience(const Cache& world);
// classroom tag -> classroom path -> course -> teachers
using ClassroomTeacherTable =
    OrderedMap<std::string, OrderedMap<std::string, OrderedMap<int, std::vector<int>>>>;
ClassroomTeacherTable& classroom_teacher_data(Cache& world);
const ClassroomTeacherTable& classroom_teacher_data(const Cache& world);
OrderedMap<int, OrderedSet<int>>& teacher_class_week_day_data(Cache& world);
const OrderedMap<int, OrderedSet<int>>& teacher_class_week_day_data(const Cache& world);
using ClassTimetableTeacherTable =
    OrderedMap<int, OrderedMap<int, OrderedMap<std::string, OrderedMap<int, OrderedMap<int, int>>>>>;
ClassTimetableTeacherTable& class_timetable_teacher_data(Cache& world);
const ClassTimetableTeacherTable& class_timetable_teacher_data(const Cache& world);
// weekday -> lesson number -> teacher id -> classroom path string
using TeacherClassTimeTable = OrderedMap<int, OrderedMap<int, OrderedMap<int, std::string>>>;
TeacherClassTimeTable& teacher_class_time_table(Cache& world);
const TeacherClassTimeTable& teacher_class_time_table(const Cache& world);

// Food and shops.
OrderedMap<TextOrNumber, GappedMap<std::string, Food>>& restaurant_data(Cache& world);
const OrderedMap<TextOrNumber, GappedMap<std::string, Food>>& restaurant_data(const Cache& world);
OrderedMap<int, Recipes>& recipe_data(Cache& world);
const OrderedMap<int, Recipes>& recipe_data(const Cache& world);
OrderedMap<int, OrderedMap<std::string, Clothing>>& clothing_shop(Cache& world);
const OrderedMap<int, OrderedMap<std::string, Clothing>>& clothing_shop(const Cache& world);

// Every random draw of the game.
RandomEngine& random_engine(Cache& world);
const RandomEngine& random_engine(const Cache& world);

}  // namespace velmora
