#pragma once
// The records of the map: a scene with its occupants, a map with its drawing and its routes.
// Part of the world state (core/cache.h keeps the tables of them).
#include <string>
#include <vector>

#include "core/ordered.h"

namespace velmora {

struct MapDrawText {
  std::string text;
  int is_button = 0;
};

struct MapDrawLine {
  int width = 0;
  std::vector<MapDrawText> draw_list;
};

struct MapDraw {
  std::vector<MapDrawLine> draw_text;
};

struct TargetPath {
  std::vector<std::string> path;  // node ids after the start, target included
  std::vector<int> time;          // minutes of each leg
};

struct Scene {
  std::string scene_path;
  std::string scene_name;
  bool in_door = false;
  std::string scene_tag;
  OrderedSet<int> character_list;
};

struct Map {
  std::string map_path;
  std::string map_name;
  OrderedMap<std::string, OrderedMap<std::string, int>> path_edge;
  MapDraw map_draw;
  OrderedMap<std::string, OrderedMap<std::string, TargetPath>> sorted_path;
};

}  // namespace velmora
