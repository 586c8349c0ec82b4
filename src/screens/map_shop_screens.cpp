#include "screens/map_shop_screens.h"

#include "core/registry.h"
#include "screens/map/see_map_panel.h"
#include "screens/shop/shop_screens.h"
#include "screens/status_list/character_status_list.h"

namespace velmora {

void register_map_shop_screens(Registry& registry, const WorldAdvance& advance) {
  // Walking and eating advance the world through the behaviour loop of whoever runs it.
  registry.add_panel(SEE_MAP, [advance](Cache& world) { see_map_panel(world, advance); });
  registry.add_panel(FOOD_SHOP, food_shop_panel);
  registry.add_panel(FOOD_BAG, [advance](Cache& world) { food_bag_panel(world, advance); });
  registry.add_panel(ITEM_SHOP, item_shop_panel);
  registry.add_panel(CLOTHING_SHOP, clothing_shop_panel);
  registry.add_panel(VIEW_CHARACTER_STATUS_LIST,
                     [advance](Cache& world) { character_status_list_panel(world, advance); });
}

}  // namespace velmora
