/*
 * Moves HOME and the working folder into a fresh root for the object's lifetime, then puts both
 * back.
 */
#include "support/temp_home.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>


namespace velmora::test {
namespace fs = std::filesystem;

TempHome::TempHome() {
  std::random_device device;
  root_ = fs::temp_directory_path() /
          ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
  home_ = root_ / "home";
  work_ = root_ / "work";
  fs::create_directories(home_);
  fs::create_directories(work_);
  if (const char* home = std::getenv("HOME")) {
    had_home_ = true;
    // Copied, because setenv may invalidate the text getenv returned.
    old_home_ = home;
  }
  setenv("HOME", home_.c_str(), 1);
  old_cwd_ = fs::current_path();
  // The old folder must be saved before this change.
  fs::current_path(work_);
}

TempHome::~TempHome() {
  // Leave the work folder before deleting it.
  fs::current_path(old_cwd_);
  // An unset HOME is restored as unset, not as an empty string.
  if (had_home_)
    setenv("HOME", old_home_.c_str(), 1);
  else
    unsetenv("HOME");
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void write_text(const fs::path& file, const std::string& text) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace velmora::test
