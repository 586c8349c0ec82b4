#pragma once

namespace velmora {

// Registers the screens that exist before a game does: the title menu and the settings.
void register_system_screens();

}  // namespace velmora
