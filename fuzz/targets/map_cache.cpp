// The five map cache files in data/. They are written by the game, but a crash, a full disk
// or a curious player can leave anything there, and any fault must mean "rebuild": an error
// that names the file, never undefined behaviour, another kind of exception or a huge
// allocation. The first byte of an input picks the file, the rest is its content.
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/place_records.h"
#include "core/world_tables.h"
#include "targets.h"
#include "world/map_cache_files.h"
#include "world/navigation_tables.h"

namespace velmora::fuzz {

namespace {

// The scenes the navigation tables are read against (a small town's).
const std::vector<std::string> scene_keys = {"0", "1/0", "1/1", "2", "13/2/5"};

// Removed when the process ends. (A handler registered with atexit while the static was being
// built ran after the static was gone and left the folder behind.)
struct ScratchFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("velmora_fuzz_map_cache_" + std::to_string(::getpid()));
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& scratch_folder() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

void map_cache(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  static const char* const names[] = {"SceneData", "MapData", "PlaceData", "ScenePath", "MoveTime"};
  const int which = data[0] % 5;
  const std::filesystem::path file = scratch_folder() / names[which];
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  try {
    switch (which) {
      case 0: read_scene_data(file); break;
      case 1: read_map_data(file); break;
      case 2: read_place_data(file); break;
      case 3: {
        ScenePathEdgeTable table;
        read_scene_path_edge(file, scene_keys, table);
        break;
      }
      default: {
        SceneMoveTimeTable table;
        read_scene_move_time(file, scene_keys, table);
        break;
      }
    }
  } catch (const std::exception& error) {
    require_named(error, file.string());
  }
}

}  // namespace velmora::fuzz
