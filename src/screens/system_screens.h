#pragma once

namespace velmora {

// Registers the screens built so far: the title menu, the settings and the timetable.
void register_system_screens();

}  // namespace velmora
