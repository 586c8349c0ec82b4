#pragma once

namespace velmora {

// The title menu: start a new game, load a save, or open the settings.
void title_panel();

}  // namespace velmora
