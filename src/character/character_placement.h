#pragma once
// Housing and placing a new population: the set of empty scenes, dormitory rooms by group
// and age, everybody standing in their own room, and learning interests.
#include <string>
#include <vector>

#include "core/world_fwd.h"

namespace velmora {

// Every scene of the scene table is empty until characters are placed.
void init_no_character_scene(Cache& cache);

// The four room lists, from the place index.
struct DormitoryRooms {
  std::vector<std::string> teacher;   // "TeacherDormitory", stable-sorted by the first character
  std::vector<std::string> male;      // tags holding "MaleDormitory" but not "FemaleDormitory"
  std::vector<std::string> female;    // tags holding "FemaleDormitory"
  std::vector<std::string> basement;  // "Basement": pupils of the further sex codes
};
DormitoryRooms get_dormitory_rooms();

// Gives every record (the player too) a room: boys, girls, pupils of the other sex codes and
// adults each fill their kind of room, youngest first, ceil(group size / rooms) per room.
// Throws naming the tag when the map has no room of a kind.
void init_character_dormitory(Cache& cache);
// Moves every record, in id order, from where it stands into its dormitory.
void init_character_position(Cache& cache);
// A bounded normal draw in [0.5, 1.5] per knowledge and per language, in a fresh shuffled
// order for each character.
void init_character_interest(Cache& cache);
void init_character_behavior_start_time(Cache& cache, int character_id, long long now_time);

}  // namespace velmora
