#pragma once
// Place names as the player reads them: the maps that hold a scene from the outermost down,
// then the scene, joined by "-" (主教学楼-1F-101室), each name in the player's language. The
// names stay untranslated in the world state, whose map caches serve every language.
#include <string>

#include "core/world_fwd.h"

namespace velmora {

// A scene lying directly in the root map gives its own name alone; an unknown scene gives
// its path string.
std::string get_scene_path_text(const Cache& cache, const ScenePath& scene_path);
// The maps that hold a map, outermost first without the root, then its own name, joined by
// "-"; a map the world does not know gives its path string.
std::string get_map_path_text(const Cache& cache, const ScenePath& map_path);

}  // namespace velmora
