#pragma once
// Verifies a map folder tree against the rules the loader and the walks rely on. One line
// per problem, "<file>: <problem>"; an empty list means the tree is sound.
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// Folder structure (maps above every scene, no scene inside a scene, drawings present),
// every map's PathEdge against its children, the entrances, and that the next steps lead
// from every scene to every other scene.
std::vector<std::string> check_map_data(const std::filesystem::path& map_root);

// The scene tags and fixed scene paths that the rules of the game look up by name.
std::vector<std::string> check_required_places(const std::filesystem::path& map_root);

}  // namespace velmora
