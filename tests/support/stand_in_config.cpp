// Stand-in until the settings reader is merged: the text helpers only read text_width.
#include "core/config.h"

namespace velmora {

NormalConfig& config_normal() {
  static NormalConfig config = [] {
    NormalConfig defaults;
    defaults.text_width = 120;
    return defaults;
  }();
  return config;
}

}  // namespace velmora
