#pragma once
// Every settlement effect of the game, registered under its id.
#include "core/registry.h"

namespace velmora {

void register_settle_effects(Registry& registry);

}  // namespace velmora
