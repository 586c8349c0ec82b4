// Saves written by earlier versions of the game, kept under tests/save/reference/<format>/ and
// loaded by every later version: players' saves must outlive the version that wrote them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>

#include "core/cache.h"
#include "core/config.h"
#include "core/paths.h"
#include "save/reference_worlds.h"
#include "save/save_files.h"
#include "save/save_world_fixture.h"
#include "support/temp_home.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

const fs::path reference_root = fs::path(VELMORA_SOURCE_DIR) / "tests" / "save" / "reference";

// Not a check: run by hand when the body format changes, with VELMORA_REFERENCE_FORMAT naming
// the new folder (format<N>). It refuses to touch a folder that exists, so a reference is never
// rewritten.
//   VELMORA_REFERENCE_FORMAT=format2 ./build/default/velmora_tests \
//     --gtest_also_run_disabled_tests --gtest_filter='*WriteReferenceSaves*'
TEST(ReferenceSaves, DISABLED_WriteReferenceSaves) {
  const char* format = std::getenv("VELMORA_REFERENCE_FORMAT");
  ASSERT_NE(format, nullptr) << "name the folder in VELMORA_REFERENCE_FORMAT";
  const fs::path folder = reference_root / format;
  ASSERT_FALSE(fs::exists(folder)) << folder << " exists; references are never rewritten";
  TempHome home;
  reset_shared_state();
  const NormalConfig saved = config_normal();
  config_normal().verson = "Past.0.1.0";
  const auto keep = [&](const std::string& slot, const Cache& world) {
    cache() = world;
    establish_save(slot);
    fs::create_directories(folder / slot);
    for (const char* file : {"0", "1"}) fs::copy_file(get_save_dir_path(slot) / file, folder / slot / file);
  };
  keep("sample", sample_world(3));
  {
    ShippedTables tables;
    const Cache town = reference_town();
    keep("town", town);
    // What the loading test checks, printed for its table.
    std::cout << std::setprecision(17) << "game_time " << town.game_time << " characters " << town.character_data.size() << "\n";
    for (const auto& [id, character] : town.character_data) {
      std::cout << "character " << id << " " << character.name << " favorability";
      for (const auto& [other, value] : character.favorability) std::cout << " " << other << "=" << value;
      std::cout << "\n";
    }
    for (const auto& [kind, foods] : town.restaurant_data) {
      std::cout << "restaurant " << (kind.index() == 0 ? std::to_string(std::get<0>(kind)) : std::get<1>(kind))
                << " " << foods.size();
      if (!foods.empty()) std::cout << " first " << foods.begin()->first;
      std::cout << "\n";
    }
    for (const auto& [kind, clothes] : town.clothing_shop) std::cout << "clothing " << kind << " " << clothes.size() << "\n";
  }
  reset_shared_state();
  config_normal() = saved;
}

}  // namespace
}  // namespace velmora::test
