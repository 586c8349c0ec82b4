#pragma once
// A temporary HOME and working folder for tests that touch the per-user folder or files
// in the working folder. Both are restored and removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmora::test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& home() const { return home_; }
  const std::filesystem::path& work() const { return work_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path home_;
  std::filesystem::path work_;
  std::filesystem::path old_cwd_;
  std::string old_home_;
  bool had_home_ = false;
};

// Writes `text` to `file`, creating parent folders.
void write_text(const std::filesystem::path& file, const std::string& text);
std::string read_text(const std::filesystem::path& file);

}  // namespace velmora::test
