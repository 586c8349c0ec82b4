#pragma once
// One step of a walk: inside a single map, or between scenes of different maps by walking
// out through entrances and in again.
#include <string>
#include <utility>

#include "core/place_records.h"
#include "core/world_tables.h"

namespace velmora {

// The answer to "where next": the end flag ("End" when already there, else empty), the
// remaining route inside the map, the scene to step into (empty when there is no step) and
// the minutes of that step.
struct MoveStep {
  std::string end_flag;
  TargetPath route;
  ScenePath next_scene;
  int minutes = 0;
};

// ("End", empty route) for equal nodes, else ("", the map's route from start to target).
std::pair<std::string, TargetPath> get_path_finding(const Cache& cache, const std::string& map_path_str,
                                                    const std::string& start, const std::string& target);

MoveStep identical_map_move(const Cache& cache, const ScenePath& map_path, const std::string& start,
                            const std::string& target);

// A step from scene `now` toward scene `target` when the two are not siblings.
MoveStep difference_map_move(const Cache& cache, const ScenePath& now, const ScenePath& target);

}  // namespace velmora
