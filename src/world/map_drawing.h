#pragma once
// The text drawing of a map: each line is shown centred; node ids between <mapbutton> tags
// become buttons that walk the player to that node.
#include <functional>
#include <string>
#include <string_view>

#include "core/world_fwd.h"

namespace velmora {

MapDraw get_print_map_data(std::string_view map_draw);

// The drawing with its labels (the runs of text between spaces, box-drawing characters and
// buttons) passed through `translate`, laid out again on the character grid: where a label
// no longer fits its room, columns are inserted there in every line of the drawing (a
// horizontal box line grows with its box, anything else gets spaces), so boxes, their
// connectors and the columns of a table stay lined up. A line of text alone (a title) only
// widens itself. Labels sit in their room as they sat before: from its left end when they
// started there, against its right end when they ended there, centred otherwise.
MapDraw translate_map_drawing(const MapDraw& draw, const std::function<std::string(const std::string&)>& translate);

}  // namespace velmora
