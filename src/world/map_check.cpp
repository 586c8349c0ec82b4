/*
 * Checks a map tree in stages, from the bare folders to complete walks, and gathers the faults as
 * text lines. check_map_data first lists the folders and judges their layout, then loads the tree
 * into a temporary world, compares each map's edges with its child folders, and last tries the
 * walk between every pair of scenes. A later stage relies on what the earlier ones established, so
 * edges and walks are examined only while the list is still empty. check_required_places loads the
 * tree separately and looks only for the tags and paths the game rules need.
 */
#include "world/map_check.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/place_records.h"
#include "core/world_tables.h"
#include "world/map_loader.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// One folder of the tree as found on disk, before any loading. The path holds the folder names
// below the map root, so the root's own path is empty.
struct Folder {
  fs::path dir;
  ScenePath path;
  bool scene = false;
  bool map = false;
  bool drawing = false;
  std::vector<std::string> children;  // direct sub-folders that hold a scene or a map
};

// Looks at the folder's direct entries only; a match deeper down does not count.
bool holds_file(const fs::path& dir, const std::string& kind) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (!entry.is_directory() && is_map_file_name(entry.path().filename().string(), kind)) return true;
  return false;
}

// Appends the folder itself before its sub-folders, so the root is always the first element;
// check_map_data relies on that.
void collect(const fs::path& dir, const ScenePath& path, std::vector<Folder>& folders) {
  Folder folder{dir, path, holds_file(dir, "Scene"), holds_file(dir, "Map"),
                fs::is_regular_file(dir / "Map"), {}};
  std::vector<fs::path> subs;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_directory()) subs.push_back(entry.path());
  // Directory iteration has no fixed order; sorting gives the same order of problems on every run.
  std::sort(subs.begin(), subs.end());
  // An index, not a reference: the recursive calls append to the same vector, which may move its
  // elements.
  std::size_t self = folders.size();
  folders.push_back(folder);
  for (const fs::path& sub : subs) {
    std::string name = sub.filename().string();
    // A sub-folder with neither a scene nor a map is no child, yet it is still descended into, so
    // that scenes below it are found and reported.
    if (holds_file(sub, "Scene") || holds_file(sub, "Map")) folders[self].children.push_back(name);
    ScenePath sub_path = path;
    sub_path.push_back(name);
    collect(sub, sub_path, folders);
  }
}

std::string scene_file(const fs::path& map_root, const std::string& scene) {
  return (map_root / scene / "Scene.json").string();
}

void check_structure(const fs::path& map_root, const std::vector<Folder>& folders,
                     std::vector<std::string>& problems) {
  // Both lists must be complete before the second loop, which asks what each folder above a scene
  // is.
  std::set<ScenePath> maps;
  std::vector<ScenePath> scenes;
  for (const Folder& folder : folders) {
    if (folder.map) maps.insert(folder.path);
    if (folder.scene) scenes.push_back(folder.path);
    if (folder.scene && folder.map)
      problems.push_back((folder.dir / "Map.json").string() + ": a folder is either a scene or a map, not both");
    if (folder.map && !folder.drawing)
      problems.push_back((folder.dir / "Map").string() + ": the map's drawing is missing");
  }
  for (const ScenePath& scene : scenes) {
    // Walks through every proper prefix of the path, the empty one for the root included: scene
    // 1/3/2 has the root, 1 and 1/3 tested, and each must be a map and not a scene.
    for (std::size_t length = 0; length < scene.size(); ++length) {
      ScenePath above(scene.begin(), scene.begin() + static_cast<long>(length));
      std::string file = scene_file(map_root, get_map_system_path_str(scene));
      if (std::find(scenes.begin(), scenes.end(), above) != scenes.end())
        problems.push_back(file + ": lies inside the scene \"" + get_map_system_path_str(above) + "\"");
      else if (!maps.count(above))
        problems.push_back(file + ": the folder \"" + get_map_system_path_str(above) +
                           "\" above it holds no Map.json");
    }
  }
}

void check_path_edges(const fs::path& map_root, const Cache& cache, const std::vector<Folder>& folders,
                      std::vector<std::string>& problems) {
  for (const Folder& folder : folders) {
    if (!folder.map) continue;
    std::string file = (folder.dir / "Map.json").string();
    // Needs the loaded world to hold an entry for each map folder, as at() throws on a missing
    // key.
    const Map& map = map_data(cache).at(get_map_system_path_str(folder.path));
    // Children and nodes must match in both directions: this loop finds folders without a node,
    // the next one nodes without a folder and exits that lead to no node.
    for (const std::string& child : folder.children)
      if (!map.path_edge.count(child))
        problems.push_back(file + ": the child \"" + child + "\" is not a node of \"PathEdge\"");
    for (const auto& [node, exits] : map.path_edge) {
      if (std::find(folder.children.begin(), folder.children.end(), node) == folder.children.end())
        problems.push_back(file + ": the node \"" + node + "\" has no scene or map folder");
      for (const auto& [next, minutes] : exits)
        if (!map.path_edge.count(next))
          problems.push_back(file + ": the exit \"" + next + "\" of node \"" + node + "\" is not a node");
    }
    // The root is not entered from outside, and a map without children has no scene an entrance
    // could lead to.
    if (folder.path.empty() || folder.children.empty()) continue;
    try {
      get_scene_path_for_true(cache, folder.path);
    } catch (const std::runtime_error&) {
      problems.push_back(file + ": the entrance \"0\" leads to no scene");
    }
  }
  (void)map_root;
}

void check_walks(const fs::path& map_root, const Cache& cache, std::vector<std::string>& problems) {
  ScenePathEdgeTable edges;
  try {
    build_scene_path_edge(cache, edges);
  } catch (const std::exception& error) {
    problems.push_back(map_root.string() + ": the walks cannot be computed: " + error.what());
    return;
  }
  SceneMoveTimeTable totals;
  // The totals take their scene names from the edge table's index, so a scene number means the
  // same scene in both.
  totals.reset(edges.index().names());
  const SceneIndex& index = edges.index();
  for (int from = 0; from < index.size(); ++from) {
    int failed = 0;
    int first = -1;
    for (int to = 0; to < index.size(); ++to) {
      // The totals table is passed to every pair of the double loop, together with the finished
      // next steps.
      if (from == to || calculate_total_travel_time(edges, from, to, totals)) continue;
      // Keeps one line per starting scene: the first unreachable target is remembered by name and
      // the rest are only counted. If scene A fails for B and C, the line says 2 scenes, first B.
      if (failed++ == 0) first = to;
    }
    if (failed > 0)
      problems.push_back(scene_file(map_root, index.name(from)) + ": no walk leads to " +
                         std::to_string(failed) + " scene(s), first \"" + index.name(first) +
                         "\" (unreachable, or a walk that returns to an entrance for ever)");
  }
}

}  // namespace

std::vector<std::string> check_map_data(const fs::path& map_root) {
  std::vector<std::string> problems;
  if (!fs::is_directory(map_root)) return {map_root.string() + ": the map folder is missing"};
  std::vector<Folder> folders;
  collect(map_root, {}, folders);
  check_structure(map_root, folders, problems);
  if (!folders.front().map) problems.push_back((map_root / "Map.json").string() + ": the root map is missing");

  OwnedWorld owned_cache = make_world();

  Cache& cache = *owned_cache;
  PlaceIndex places;
  // Loading is tried even after structure problems, so a loading fault is reported along with
  // them.
  try {
    load_dir_now(cache, places, map_root, map_root);
  } catch (const std::exception& error) {
    problems.push_back(error.what());
    return problems;
  }
  if (!problems.empty()) return problems;  // the walks mean nothing on a broken tree
  check_path_edges(map_root, cache, folders, problems);
  if (!problems.empty()) return problems;
  check_walks(map_root, cache, problems);
  return problems;
}

std::vector<std::string> check_required_places(const fs::path& map_root) {
  // A missing tree is reported once, by the structure check.
  if (!fs::is_directory(map_root)) return {};
  OwnedWorld owned_cache = make_world();
  Cache& cache = *owned_cache;
  PlaceIndex places;
  try {
    load_dir_now(cache, places, map_root, map_root);
  } catch (const std::exception& error) {
    return {error.what()};
  }
  std::vector<std::string> problems;
  auto need_tag = [&](const std::string& tag) {
    if (!places.count(tag)) problems.push_back(map_root.string() + ": no scene is tagged \"" + tag + "\"");
  };
  // Twelve groups with two tags each, so 24 tags are asked for here.
  for (int group = 1; group <= 12; ++group) {
    need_tag("Classroom_" + std::to_string(group));
    need_tag("Office_" + std::to_string(group));
  }
  for (const char* tag : {"TeacherDormitory", "Basement", "Cafeteria", "Restaurant", "Toilet",
                          "MusicClassroom", "Square", "SwimmingPool", "Shop", "Rooftop"})
    need_tag(tag);
  bool male = false;
  bool female = false;
  // The tags are searched for the text, so longer tags that contain it count too. The search is
  // case-sensitive: "FemaleDormitory" does not itself contain "MaleDormitory", and a tag holding
  // both texts counts as female only.
  for (const auto& [tag, paths] : places) {
    female = female || tag.find("FemaleDormitory") != std::string::npos;
    male = male || (tag.find("MaleDormitory") != std::string::npos &&
                    tag.find("FemaleDormitory") == std::string::npos);
  }
  if (!male) problems.push_back(map_root.string() + ": no scene has a \"MaleDormitory\" tag");
  if (!female) problems.push_back(map_root.string() + ": no scene has a \"FemaleDormitory\" tag");
  // Places the rules of the game name by path.
  for (const char* path : {"0", "2", "7", "8", "11", "13/0/0", "14/0", "10/0/0", "16/0/0", "1/3/1",
                           "1/3/2", "1/4/1", "3/1/4"})
    if (!scene_data(cache).count(path))
      problems.push_back(map_root.string() + ": the fixed place \"" + path + "\" is not a scene");
  return problems;
}

}  // namespace velmora
