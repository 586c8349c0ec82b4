// Map caches: how long a first start takes to walk data/map and build the navigation tables,
// how long a later start takes to load them, and how large the two all-pairs tables are.
// Runs on a temporary data folder whose map/ links to the shipped town.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "core/cache.h"
#include "world/map_loader.h"
#include "world/navigation_tables.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
  std::random_device device;
  fs::path data = fs::temp_directory_path() / ("velmora_map_bench_" + std::to_string(device()));
  fs::create_directories(data);
  fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "data" / "map", data / "map");

  auto start = Clock::now();
  velmora::Cache built;
  velmora::init_map_data(built, data);
  double build_time = seconds_since(start);

  const int runs = 3;
  start = Clock::now();
  for (int i = 0; i < runs; ++i) {
    velmora::Cache loaded;
    velmora::init_map_data(loaded, data);
  }
  double load_time = seconds_since(start) / runs;

  std::size_t scenes = built.scene_data.size();
  std::printf("scenes %zu, maps %zu, ordered scene pairs %zu\n", scenes, built.map_data.size(),
              scenes * (scenes - 1));
  std::printf("build all five caches from data/map: %.3f s\n", build_time);
  std::printf("load all five caches:                %.3f s (mean of %d)\n", load_time, runs);
  for (const char* name : {velmora::kScenePathFile, velmora::kMoveTimeFile, velmora::kSceneDataFile,
                           velmora::kMapDataFile, velmora::kPlaceDataFile})
    std::printf("%-10s %8.2f MB\n", name, static_cast<double>(fs::file_size(data / name)) / (1024.0 * 1024.0));
  fs::remove_all(data);
  return 0;
}
