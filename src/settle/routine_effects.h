#pragma once
// Effects of the school day that the catalogue lacks: undressing for the night, so that the
// morning's dressing has something to do.
#include "core/registry.h"

namespace velmora {

void register_routine_effects(Registry& registry);

}  // namespace velmora
