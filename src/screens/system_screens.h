#pragma once

#include "world/character_move.h"

namespace velmora {

struct Registry;

// Registers the title menu, the settings, the new game, the scene screen and the timetable.
// The timetable's walk to a lesson advances the world through `advance`.
void register_system_screens(Registry& registry, WorldAdvance advance);

}  // namespace velmora
