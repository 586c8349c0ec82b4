#pragma once
// What the whole-game benchmarks share: the shipped data loaded once, and a seeded new world
// of the default population made the way the creation screen makes it.
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "character/favorability.h"
#include "character/new_world.h"
#include "core/cache.h"
#include "core/config.h"
#include "core/json_file.h"
#include "core/rng.h"
#include "data/game_data_loader.h"
#include "data/name_tables.h"
#include "support/build_paths.h"
#include "world/calendar.h"
#include "world/map_loader.h"

namespace velmora::bench {

inline constexpr int kPopulation = 2800;

// Peak resident memory of the process so far, in MB.
inline double peak_resident_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// The shipped game tables and name lists, and a private folder for the map's cache files
// (the source tree's data folder is left as it is). Removes the folder at exit.
class ShippedData {
 public:
  ShippedData() {
    install_game_data(load_game_data(load_json(source_ / "data" / "data.json"), GameDataSource{}));
    init_name_data(source_ / "data");
    std::random_device device;
    caches_ = std::filesystem::temp_directory_path() / ("velmora_bench_" + std::to_string(device()));
    std::filesystem::create_directories(caches_);
    Cache warm;
    init_map_data(warm, data(), caches_);  // writes the map caches once, outside any measurement
  }
  ~ShippedData() {
    std::error_code ignored;
    std::filesystem::remove_all(caches_, ignored);
  }
  ShippedData(const ShippedData&) = delete;
  ShippedData& operator=(const ShippedData&) = delete;

  std::filesystem::path data() const { return source_ / "data"; }

  // The map loaded and the clock at the default start: what the creation screen starts from.
  Cache world_before_creation() const {
    Cache world;
    init_map_data(world, data(), caches_);
    init_time(world, default_normal_config());
    return world;
  }

  // Generates `population` characters into `world` from the engine seeded with `seed`.
  static void populate(Cache& world, std::uint64_t seed, int population = kPopulation) {
    seed_rng(seed);
    NewWorldOptions options;
    options.population.random_npc_max = population;
    create_new_world(world, options);
  }

  // A new world of `population` generated characters.
  Cache new_world(std::uint64_t seed, int population = kPopulation) const {
    Cache world = world_before_creation();
    populate(world, seed, population);
    return world;
  }

 private:
  std::filesystem::path source_ = VELMORA_SOURCE_DIR;
  std::filesystem::path caches_;
};

inline const ShippedData& shipped_data() {
  static const ShippedData data;
  return data;
}

// Everybody takes a liking to random others up to its capacity for feelings (nature 1), the
// way a world looks after weeks of play.
inline void fill_favorability(Cache& world, std::uint64_t seed) {
  seed_rng(seed);
  const int last = static_cast<int>(character_data(world).size()) - 1;
  for (int id = 1; id <= last; ++id) {
    const auto& nature = character_data(world).at(id).nature;
    const int wanted = static_cast<int>(nature.count(1) ? nature.at(1) : 0);
    for (int k = 0; k < wanted; ++k)
      add_favorability(world, static_cast<int>(random_int(1, last)), id,
                       static_cast<double>(random_int(1, 100)), nullptr, k);
  }
}

}  // namespace velmora::bench
