// A translation catalogue (GNU gettext MO file), as the language setting finds it.
#include "core/catalogue.h"
#include "targets.h"

namespace velmora::fuzz {

void mo_catalogue(const std::uint8_t* data, std::size_t size) {
  const std::string file = "data/po/en_US/LC_MESSAGES/velmora.mo";
  try {
    const MoCatalogue catalogue =
        MoCatalogue::parse(std::string(reinterpret_cast<const char*>(data), size), file);
    for (const auto& [source, translation] : catalogue.entries()) {
      require(!source.empty() && !translation.empty(), "an empty text entered the catalogue");
      require(catalogue.find(source) != nullptr, "a text of the catalogue is not found");
    }
  } catch (const std::runtime_error& error) {
    require_named(error, file);
  }
}

}  // namespace velmora::fuzz
