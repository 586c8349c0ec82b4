#pragma once
// The screens the in-scene screen opens for the player's own errands: the map, the shops,
// the food bag and the population monitor.
#include "world/character_move.h"

namespace velmora {

struct Registry;

// The map's walks, the meals of the food bag and the monitor's walks advance the world
// through `advance`.
void register_map_shop_screens(Registry& registry, const WorldAdvance& advance);

}  // namespace velmora
