#include "world/place_text.h"

#include "world/map_path.h"

namespace velmora {

std::string get_scene_path_text(const Cache& cache, const ScenePath& scene_path) {
  const std::string path_str = get_map_system_path_str(scene_path);
  auto scene = cache.scene_data.find(path_str);
  if (scene == cache.scene_data.end()) return path_str;
  std::string text;
  const std::vector<ScenePath> maps = get_map_hierarchy_list_for_scene_path(scene_path, {});
  for (auto map = maps.rbegin(); map != maps.rend(); ++map) {
    auto found = cache.map_data.find(get_map_system_path_str(*map));
    if (found != cache.map_data.end()) text += found->second.map_name + "-";
  }
  return text + scene->second.scene_name;
}

}  // namespace velmora
