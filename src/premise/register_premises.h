#pragma once
// The whole premise catalogue: every named condition that goals, events and instructions
// may list, registered under its id.
#include "core/registry.h"

namespace velmora {

void register_premises(Registry& registry);

}  // namespace velmora
