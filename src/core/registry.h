#pragma once
// Process-wide registries filled once at start-up by explicit register calls.
#include <functional>

#include "core/ordered.h"

namespace velmora {

// Panel ids: each has exactly one registered screen function.
enum Panel : int {
  TITLE = 0,
  CREATOR_CHARACTER = 1,
  IN_SCENE = 2,
  SEE_MAP = 3,
  FOOD_SHOP = 4,
  FOOD_BAG = 5,
  ITEM_SHOP = 6,
  VIEW_SCHOOL_TIMETABLE = 7,
  VIEW_CHARACTER_STATUS_LIST = 8,
  CLOTHING_SHOP = 9,
  GAME_SETTING = 10,
};

using ScreenFunction = std::function<void()>;
OrderedMap<int, ScreenFunction>& panel_data();
// A later registration under the same id replaces the earlier one.
void add_panel(int panel_id, ScreenFunction screen);

}  // namespace velmora
