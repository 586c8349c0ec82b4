#pragma once
// Worlds for the timetable tests: the shipped game tables (optionally edited), the shipped
// town's scenes and place index, and characters made directly in a world state.
#include <functional>
#include <string>

#include "core/character_record.h"
#include "core/world_tables.h"
#include "data/game_data_loader.h"
#include "world/map_loader.h"

namespace velmora::test {

// The shipped data/data.json, loaded untranslated after `edit` changed it.
GameData shipped_school_data(const std::function<void(Json&)>& edit = {});

// The shipped town, loaded once per test run. Copies its scenes and maps into `world` and
// makes its next-step table the process-wide one.
void add_shipped_town(Cache& world);
// The shipped place index (tag -> scene path strings).
const PlaceIndex& shipped_places();
// A classroom of the shipped town's school.
inline const ScenePath kClassroom = {"4", "2", "5"};

// A character with the given id and age, standing in the gate scene. Pupils get a classroom
// when one is given.
Character& add_character(Cache& world, int id, int age, const std::string& classroom = "");

}  // namespace velmora::test
