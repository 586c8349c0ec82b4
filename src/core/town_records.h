#pragma once
// The town's other records: the characters still to be generated, recipes, the teachers'
// timetables, the goal a character pursues and the population tables. Part of the world state
// (core/cache.h keeps the tables of them).
#include <string>
#include <vector>

#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

struct Recipes {
  std::string name;
  int time = 0;
  std::vector<int> base;
  std::vector<int> ingredients;
  std::vector<int> seasoning;
  int cook_type = 0;
};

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

struct TeacherTimeTable {
  ScenePath class_room;
  int week_day = 0;
  int class_times = 0;
  int course = 0;
  int time = 0;
  int end_time = 0;
};

struct ExecuteTarget {
  std::string uid;
  std::string affiliation;
  double weight = 0;
  double score = 0;
};

}  // namespace velmora
