#include "core/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/config.h"

namespace velmora {
namespace fs = std::filesystem;

namespace {

fs::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  throw std::runtime_error("cannot find the home folder: HOME is not set");
}

// Missing parents are created too: a home folder that does not exist yet (a fresh account, a
// HOME pointed somewhere new) must not keep the game from starting.
void create_folder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  if (!fs::create_directories(folder, error) && !fs::is_directory(folder))
    throw std::runtime_error(folder.string() + ": cannot create the folder: " + error.message());
}

}  // namespace

fs::path user_path() {
#ifdef __linux__
  return home_folder() / ".velmora";
#else
  return fs::current_path();
#endif
}

fs::path save_path() { return user_path() / "save"; }

fs::path config_path() { return user_path() / "config.ini"; }

void init_user_folders() {
  create_folder(user_path());
  create_folder(save_path());
  const fs::path config = config_path();
  if (fs::exists(config)) return;
  // Written through a temporary file so that a crash never leaves half a settings file.
  write_file_atomically(config, default_config_text());
}

}  // namespace velmora
