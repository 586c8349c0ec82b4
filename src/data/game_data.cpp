/*
 * Holds the one process-wide set of game tables and fills it at start-up. Loading finishes before
 * installing begins, so a fault that throws leaves the earlier tables in place. Readers get a
 * const reference to the same object that installing assigns to.
 */
#include "data/game_data.h"

#include <stdexcept>

#include "core/catalogue.h"
#include "core/json_file.h"
#include "data/game_data_loader.h"
#include "core/text.h"

namespace velmora {

VELMORA_DEFINE_MEMBERWISE(GameData);

namespace {
GameData& shared_game_data() {
  static GameData data;
  return data;
}
}  // namespace

const GameData& game_data() { return shared_game_data(); }

void install_game_data(GameData data) {
  shared_game_data() = std::move(data);
  // The names come from the installed tables, since `data` has been moved from.
  std::vector<std::string> styles;
  for (const auto& [cid, row] : shared_game_data().config_font) styles.push_back(row.name);
  set_style_tag_names(std::move(styles));
}

void init_game_data(const std::filesystem::path& path) {
  const std::string file = path.generic_string();
  if (!std::filesystem::exists(path)) throw std::runtime_error(file + ": file is missing");
  const Json root = load_json(path);
  GameDataSource source;
  source.file = file;
  source.translate = [](std::string_view table, std::string_view text) {
    return translator().translate_in(table, text);
  };
  install_game_data(load_game_data(root, source));
}

}  // namespace velmora
