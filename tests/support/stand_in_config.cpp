// Stand-in until the settings land.
#include "core/config.h"

namespace velmora {
NormalConfig& config_normal() {
  static NormalConfig config;
  return config;
}
}  // namespace velmora
