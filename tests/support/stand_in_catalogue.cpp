// Stand-in until the catalogue lands: no translation.
#include "core/catalogue.h"

namespace velmora {
std::string _(std::string_view source) { return std::string(source); }
}  // namespace velmora
