#pragma once
// Cache files are written beside a temporary name and renamed into place, so a start that
// is interrupted while writing never leaves a half-written table that a later start trusts.
#include <filesystem>
#include <fstream>
#include <string_view>

namespace velmora {

class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path file);
  ~AtomicFileWriter();  // removes the temporary file when commit() was not reached
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  std::ostream& stream() { return out_; }
  // Flushes, closes and renames onto the final name. Throws naming the file on failure.
  void commit();

 private:
  std::filesystem::path file_;
  std::filesystem::path temp_;
  std::ofstream out_;
  bool committed_ = false;
};

void write_file_atomically(const std::filesystem::path& file, std::string_view content);

}  // namespace velmora
