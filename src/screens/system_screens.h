#pragma once

namespace velmora {

struct Registry;

// Registers the screens that exist before a game does: the title menu and the settings.
void register_system_screens(Registry& registry);

}  // namespace velmora
