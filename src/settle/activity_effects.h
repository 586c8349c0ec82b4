#pragma once
// What a behaviour did in the world once it ends: arriving where the walk led, eating the
// food in hand, breaking off the partner's activity, following, and dressing.
#include "core/registry.h"

namespace velmora {

void register_activity_effects(Registry& registry);

}  // namespace velmora
