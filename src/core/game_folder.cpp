/*
 * Looks up folders on disk and turns file system errors into empty or false results; an empty
 * executable folder makes the search skip the installed place.
 */
#include "core/game_folder.h"

#include <unistd.h>

namespace velmora {
namespace fs = std::filesystem;

std::optional<fs::path> find_game_root(const fs::path& working, const fs::path& executable_folder,
                                       const fs::path& installed_relative) {
  std::error_code error;
  auto holds_data = [&](const fs::path& folder) {
    // An empty path would otherwise become the relative "data/data.json" and test the current
    // folder.
    return !folder.empty() && fs::is_regular_file(folder / "data" / "data.json", error);
  };
  if (holds_data(working)) return working;
  if (!executable_folder.empty()) {
    // Resolved as text only: "/opt/bin" with "../share/velmora" gives "/opt/share/velmora".
    const fs::path installed = (executable_folder / installed_relative).lexically_normal();
    if (holds_data(installed)) return installed;
  }
  return std::nullopt;
}

fs::path executable_folder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

// A missing folder also gives false.
bool folder_writable(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

}  // namespace velmora
