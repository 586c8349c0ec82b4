#pragma once
// Fills named fields such as "{input_max}" in a translated text. Only the given names are
// replaced and the values are inserted as they are, so a value typed by the player can never
// act as a field or a format.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

std::string fill_text(std::string_view pattern,
                      const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace velmora
