#pragma once

#include "core/world_fwd.h"

namespace velmora {

// The title menu: start a new game, load a save into `world`, or open the settings.
void title_panel(Cache& world);

}  // namespace velmora
