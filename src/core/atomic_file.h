#pragma once
// The one way the game replaces a file it owns (settings, map caches, saves): write a
// temporary file beside it, flush it to the disk, then rename it over the old one. A start
// or a save that is interrupted half-way leaves the old file whole, never a half-written one
// that a later start would trust.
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
  // Flushes, syncs, closes and renames onto the final name. Throws naming the file on failure
  // (a full disk among them), and the old file is then left as it was.
  void commit();

 private:
  std::filesystem::path file_;
  std::filesystem::path temp_;
  std::ofstream out_;
  bool committed_ = false;
};

void write_file_atomically(const std::filesystem::path& file, std::string_view content);

}  // namespace velmora
