#include "world/school_fixture.h"

#include "core/character_record.h"
#include "core/json_file.h"
#include "core/world_tables.h"
#include "support/build_paths.h"
#include "world/map_fixture.h"
#include "world/navigation_tables.h"

namespace velmora::test {

namespace fs = std::filesystem;

namespace {

struct ShippedTown {
  TempDir dir;
  OwnedWorld owned_world = make_world();
  Cache& world = *owned_world;
  PlaceIndex places;
  ScenePathEdgeTable edges;
  ShippedTown() {
    fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "data" / "map", dir.path() / "map");
    init_map_data(world, dir.path());
    places = place_data();
    edges = scene_path_edge();
  }
};

ShippedTown& town() {
  // Kept for the whole run (its tables are global) and removed with the process, folder and all.
  static ShippedTown shipped;
  return shipped;
}

}  // namespace

GameData shipped_school_data(const std::function<void(Json&)>& edit) {
  Json root = load_json(fs::path(VELMORA_SOURCE_DIR) / "data" / "data.json");
  if (edit) edit(root);
  return load_game_data(root, GameDataSource{});
}

void add_shipped_town(Cache& world) {
  scene_data(world) = scene_data(town().world);
  map_data(world) = map_data(town().world);
  no_character_scene_set(world) = no_character_scene_set(town().world);
  // Other tests load their own towns into the process-wide tables in between.
  scene_path_edge() = town().edges;
}

const PlaceIndex& shipped_places() { return town().places; }

Character& add_character(Cache& world, int id, int age, const std::string& classroom) {
  Character& character = character_data(world)[id];
  character.cid = id;
  character.name = "角色" + std::to_string(id);
  character.age = age;
  character.classroom = classroom;
  return character;
}

}  // namespace velmora::test
