// School timetable generation for a full town: 2800 characters (about one in eight an
// adult, as the default proportions draw them) over the shipped tables and town.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/cache.h"
#include "core/rng.h"
#include "data/game_data.h"
#include "support/build_paths.h"
#include "world/map_loader.h"
#include "world/school_timetable.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

struct Town {
  Cache world;
  PlaceIndex places;
  // The game data is loaded before the map and the characters, since the loops below take their
  // knowledge and language ids from it.
  Town() {
    init_game_data(fs::path(VELMORA_SOURCE_DIR) / "data" / "data.json");
    std::random_device device;
    fs::path data = fs::temp_directory_path() / ("velmora_timetable_bench_" + std::to_string(device()));
    fs::create_directories(data);
    // The scratch folder holds only a link to the shipped map tree. remove_all deletes the link
    // without following it, so the shipped files stay.
    fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "data" / "map", data / "map");
    init_map_data(world, data);
    places = place_data();
    fs::remove_all(data);
    seed_rng(1);
    for (int id = 0; id <= 2800; ++id) {
      Character& character = character_data(world)[id];
      character.cid = id;
      // Three ids in every 25 become adults: 0, 1, 2, 25, 26, 27 and so on, 337 of the 2801 made
      // here.
      character.age = id % 25 < 3 ? static_cast<int>(random_int(22, 60)) : static_cast<int>(random_int(7, 18));
      for (const auto& [cid, knowledge] : game_data().config_knowledge)
        character.knowledge_interest[cid] = random_real(0.5, 1.5);
      for (const auto& [cid, language] : game_data().config_language)
        character.language_interest[cid] = random_real(0.5, 1.5);
    }
  }
};

void BM_GenerateSchoolTimetable(benchmark::State& state) {
  // The library may call this function several times to settle its iteration count; the static
  // builds the town once.
  static Town* town = new Town();
  for (auto _ : state) {
    state.PauseTiming();
    // Generation changes the world, so each pass starts from an untouched copy, made while the
    // clock is stopped.
    Cache world = town->world;
    state.ResumeTiming();
    init_phase_course_hour(world);
    init_character_knowledge(world);
    init_class_teacher(world, town->places);
    init_class_time_table(world);
    init_teacher_table(world, town->places);
    benchmark::DoNotOptimize(teacher_school_timetable(world).size());
  }
}
BENCHMARK(BM_GenerateSchoolTimetable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
