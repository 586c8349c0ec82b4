#pragma once
// Where the game's own files are. Started from a source checkout or an unpacked folder, the
// working folder holds data/ and image/. An installed game keeps them in share/velmora
// beside the bin folder of the executable and is started from anywhere (a desktop menu
// starts it in the home folder), so it looks there when the working folder has no data.
#include <filesystem>
#include <optional>

namespace velmora {

// The installed data folder relative to the executable's folder, as the build configured it.
#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "../share/velmora"
#endif

// The first of `working` and `executable_folder`/`installed_relative` that holds
// data/data.json; nullopt when neither does.
std::optional<std::filesystem::path> find_game_root(const std::filesystem::path& working,
                                                    const std::filesystem::path& executable_folder,
                                                    const std::filesystem::path& installed_relative);

// The folder of the running executable (from /proc/self/exe); empty when unknown.
std::filesystem::path executable_folder();

// Whether the process may create files in `folder`.
bool folder_writable(const std::filesystem::path& folder);

}  // namespace velmora
