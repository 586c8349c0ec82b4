#pragma once
// The text drawing of a map: each line is shown centred; node ids between <mapbutton> tags
// become buttons that walk the player to that node.
#include <string_view>

#include "core/world_fwd.h"

namespace velmora {

MapDraw get_print_map_data(std::string_view map_draw);

}  // namespace velmora
