#include "screens/map_shop_screens.h"

#include "core/registry.h"
#include "screens/map/see_map_panel.h"
#include "screens/shop/shop_screens.h"
#include "screens/status_list/character_status_list.h"

namespace velmora {

void register_map_shop_screens(Registry& registry) {
  // The walking and eating screens advance the world through the behaviour loop of this same
  // registry, which is complete and read-only by the time any screen runs.
  const Registry& registered = registry;
  registry.add_panel(SEE_MAP, [&registered] { see_map_panel(registered); });
  registry.add_panel(FOOD_SHOP, food_shop_panel);
  registry.add_panel(FOOD_BAG, [&registered] { food_bag_panel(registered); });
  registry.add_panel(ITEM_SHOP, item_shop_panel);
  registry.add_panel(CLOTHING_SHOP, clothing_shop_panel);
  registry.add_panel(VIEW_CHARACTER_STATUS_LIST, [&registered] { character_status_list_panel(registered); });
}

}  // namespace velmora
