// The named text styles come from the FontConfig table, whose rows the loader has already
// completed from row 0; every style takes the font setting and the fitted size.
#include "data/text_styles.h"

#include "core/config.h"
#include "core/display.h"
#include "data/game_data.h"

namespace velmora {

void init_style() {
  const auto& config = config_normal();
  auto on = [](bool value) { return std::string(value ? "1" : "0"); };
  for (const auto& [cid, row] : game_data().config_font)
    frame_style_def(row.name, row.foreground, row.background, config.font, config.font_size,
                    on(row.bold), on(row.underline), on(row.italic), cid == kInputLineStyleRow);
}

}  // namespace velmora
