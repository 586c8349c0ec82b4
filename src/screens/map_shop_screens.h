#pragma once
// The screens the in-scene screen opens for the player's own errands: the map, the shops,
// the food bag and the population monitor.
namespace velmora {

struct Registry;

void register_map_shop_screens(Registry& registry);

}  // namespace velmora
