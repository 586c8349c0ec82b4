/*
 * Pairs each fuzz target's function with its corpus folder name in one table, built on the first
 * call and then shared by reference.
 */
#include "targets.h"

namespace velmora::fuzz {

const std::vector<TargetEntry>& all_targets() {
  static const std::vector<TargetEntry> targets = {
      {"settings_ini", settings_ini}, {"mo_catalogue", mo_catalogue}, {"game_data", game_data},
      {"map_drawing", map_drawing},   {"scene_file", scene_file},     {"map_file", map_file},
      {"map_cache", map_cache},     {"save_body", save_body},
  };
  return targets;
}

}  // namespace velmora::fuzz
