#pragma once
#include <filesystem>

namespace velmora {

// The per-user folder: ~/.velmora (following $HOME) on Linux, the working folder elsewhere.
std::filesystem::path user_path();
std::filesystem::path save_path();    // user_path()/save
std::filesystem::path config_path();  // user_path()/config.ini

// Creates the per-user folder and `save` inside it when missing (single-level creates, the
// parent must exist) and writes the default config.ini when there is none.
void init_user_folders();

}  // namespace velmora
