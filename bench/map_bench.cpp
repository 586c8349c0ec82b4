// Map caches: how long a first start takes to walk data/map and build the navigation tables,
// how long a later start takes to load them, and a walk's next-step lookup. Runs on a
// temporary data folder whose map/ links to the shipped town; the counters give the size of
// the town and of the two all-pairs files.
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include "core/cache.h"
#include "support/build_paths.h"
#include "world/map_loader.h"
#include "world/navigation_tables.h"

namespace fs = std::filesystem;

namespace {

// A data folder with the shipped map tree and no caches yet; removed at the end of the run.
class TownFolder {
 public:
  TownFolder() {
    std::random_device device;
    path_ = fs::temp_directory_path() / ("velmora_map_bench_" + std::to_string(device()));
    fs::create_directories(path_);
    fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "data" / "map", path_ / "map");
  }
  ~TownFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  void remove_caches() const {
    for (const char* name : {velmora::kSceneDataFile, velmora::kMapDataFile, velmora::kPlaceDataFile,
                             velmora::kScenePathFile, velmora::kMoveTimeFile})
      fs::remove(path_ / name);
  }

 private:
  fs::path path_;
};

TownFolder& town() {
  static TownFolder folder;
  return folder;
}

void BM_BuildMapCaches(benchmark::State& state) {
  std::size_t scenes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    town().remove_caches();
    velmora::Cache world;
    state.ResumeTiming();
    velmora::init_map_data(world, town().path());
    scenes = scene_data(world).size();
  }
  state.counters["scenes"] = static_cast<double>(scenes);
  state.counters["ScenePath_MB"] =
      static_cast<double>(fs::file_size(town().path() / velmora::kScenePathFile)) / (1024.0 * 1024.0);
  state.counters["MoveTime_MB"] =
      static_cast<double>(fs::file_size(town().path() / velmora::kMoveTimeFile)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildMapCaches)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LoadMapCaches(benchmark::State& state) {
  {
    velmora::Cache world;
    velmora::init_map_data(world, town().path());  // make sure the caches exist
  }
  for (auto _ : state) {
    velmora::Cache world;
    velmora::init_map_data(world, town().path());
    benchmark::DoNotOptimize(scene_data(world).size());
  }
}
BENCHMARK(BM_LoadMapCaches)->Unit(benchmark::kMillisecond);

// The next step of a walk, looked up by the two scene paths as a character holds them.
void BM_NextStepByPath(benchmark::State& state) {
  velmora::Cache world;
  velmora::init_map_data(world, town().path());
  const auto& index = velmora::scene_path_edge().index();
  const velmora::ScenePath& from = index.path(0);
  const velmora::ScenePath& to = index.path(index.size() - 1);
  for (auto _ : state) benchmark::DoNotOptimize(velmora::scene_path_edge().find(from, to));
}
BENCHMARK(BM_NextStepByPath);

}  // namespace

BENCHMARK_MAIN();
