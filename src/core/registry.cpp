#include "core/registry.h"

namespace velmora {

OrderedMap<int, ScreenFunction>& panel_data() {
  static OrderedMap<int, ScreenFunction> panels;
  return panels;
}

void add_panel(int panel_id, ScreenFunction screen) { panel_data()[panel_id] = std::move(screen); }

}  // namespace velmora
