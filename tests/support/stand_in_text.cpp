// Stand-in until the text helpers land.
#include "core/text.h"

namespace velmora {
void set_style_tag_names(std::vector<std::string>) {}
}  // namespace velmora
