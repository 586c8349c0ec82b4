#pragma once
// The map tree's contribution to the data checker.
#include "data/data_check.h"

namespace velmora {

// The checks of the map tree under data/map (structure, routes, required places).
void register_map_checks(DataCheckRegistry& registry);

}  // namespace velmora
