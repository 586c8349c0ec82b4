// Stand-in until the settings land on main; deleted when merging.
#include "core/config.h"

namespace velmora {

NormalConfig& config_normal() {
  static NormalConfig config = [] {
    NormalConfig defaults;
    defaults.year = 2007;
    defaults.month = 5;
    defaults.day = 13;
    defaults.hour = 6;
    defaults.minute = 0;
    return defaults;
  }();
  return config;
}

}  // namespace velmora
