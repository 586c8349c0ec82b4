/*
 * Copies the pattern in one pass from left to right, replacing known fields. Inserted values are
 * not scanned again, because at moves through the pattern only.
 */
#include "ui/fill_text.h"

namespace velmora {

std::string fill_text(std::string_view pattern,
                      const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string result;
  std::size_t at = 0;
  while (at < pattern.size()) {
    bool replaced = false;
    if (pattern[at] == '{') {
      for (const auto& [name, value] : fields) {
        std::string field = "{" + name + "}";
        if (pattern.substr(at, field.size()) == field) {
          result += value;
          at += field.size();
          replaced = true;
          break;
        }
      }
    }
    // A brace that opens no known field is copied like any other character.
    if (!replaced) result += pattern[at++];
  }
  return result;
}

}  // namespace velmora
