// Stand-in until the text helpers land on main; deleted when merging.
#include <utf8proc.h>

#include "core/text.h"

namespace velmora {

int get_text_index(std::string_view text) {
  int width = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t rest = static_cast<utf8proc_ssize_t>(text.size());
  while (rest > 0) {
    utf8proc_int32_t code = 0;
    utf8proc_ssize_t used = utf8proc_iterate(bytes, rest, &code);
    if (used <= 0) break;
    width += code < 32 ? -1 : utf8proc_charwidth(code);
    bytes += used;
    rest -= used;
  }
  return width < 0 ? 0 : width;
}

}  // namespace velmora
