// Temporary until the game tables are loaded: no styles are defined yet.
#include "core/display.h"
namespace velmora {
void init_style() {}
}  // namespace velmora
