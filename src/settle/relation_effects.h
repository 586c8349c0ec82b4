#pragma once
// Feelings between the actor and its interaction target, raised or lowered in three sizes,
// the actor's own or the target's.
#include "core/registry.h"

namespace velmora {

void register_relation_effects(Registry& registry);

}  // namespace velmora
