#pragma once

namespace velmora {

struct Registry;

// Registers the screens built so far: the title menu, the settings, the new game, a stand-in
// for the scene screen, and the timetable.
void register_system_screens(Registry& registry);

}  // namespace velmora
