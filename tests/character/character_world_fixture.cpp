/*
 * Builds worlds from the shipped data and shares them among the tests. The parsed tables, the
 * temporary map folder and the generated worlds sit in function-local statics, so the first caller
 * pays for them and later callers reuse them. shipped_world joins the other helpers in a fixed
 * order: tables, town, clock, seed, characters.
 */
#include "character/character_world_fixture.h"

#include <filesystem>
#include <map>
#include <utility>

#include "character/new_world.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/json_file.h"
#include "core/rng.h"
#include "data/game_data_loader.h"
#include "data/name_tables.h"
#include "support/build_paths.h"
#include "world/calendar.h"
#include "world/map_fixture.h"
#include "world/map_loader.h"

namespace velmora::test {

namespace fs = std::filesystem;

namespace {

const GameData& shipped_game_data() {
  static const GameData data =
      load_game_data(load_json(fs::path(VELMORA_SOURCE_DIR) / "data" / "data.json"), GameDataSource{});
  return data;
}

}  // namespace

ShippedTables::ShippedTables() : scoped_(std::make_unique<ScopedGameData>(shipped_game_data())) {
  init_name_data(fs::path(VELMORA_SOURCE_DIR) / "data");
}

void load_shipped_town(Cache& cache) {
  // One folder per test process, removed when the process ends: each ctest case is its own
  // process, and a folder left behind by each of them fills the disk.
  static const TempDir folder;
  // Runs once per process, because creating the link a second time in the same folder would throw.
  static const bool linked = [] {
    fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "data" / "map", folder.path() / "map");
    return true;
  }();
  (void)linked;
  init_map_data(cache, folder.path());
}

const Cache& shipped_world(std::uint64_t seed, int population) {
  static std::map<std::pair<std::uint64_t, int>, std::unique_ptr<Cache>> worlds;
  auto& world = worlds[{seed, population}];
  if (!world) {
    // Installed just while the world is built; a caller that reads tables afterwards needs its own
    // ShippedTables.
    ShippedTables tables;
    world = std::make_unique<Cache>();
    load_shipped_town(*world);
    init_time(*world, default_normal_config());
    // Seeded right before generation, so earlier draws cannot alter the characters.
    seed_rng(seed);
    NewWorldOptions options;
    options.population.random_npc_max = population;
    create_new_world(*world, options);
  }
  return *world;
}

}  // namespace velmora::test
