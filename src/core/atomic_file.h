#pragma once
// The one way the game replaces a file it owns (settings, map caches, saves): write a
// temporary file beside it, flush it to the disk, rename it over the old one and sync the
// folder, so that the rename itself survives a power cut. A start or a save that is
// interrupted half-way leaves the old file whole, never a half-written one that a later start
// would trust.
//
// Plain POSIX calls (open, write, fsync, rename) and no buffer of its own: the autosave writes
// from a forked child, which must not touch the locks of the C++ streams.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// A file that could not be replaced; what() names the file and the reason. The old file is
// left as it was.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AtomicFileWriter {
 public:
  // Opens the temporary file; throws FileWriteError when it cannot be made.
  explicit AtomicFileWriter(const std::filesystem::path& file);
  ~AtomicFileWriter();  // removes the temporary file when commit() was not reached
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Appends `bytes`; throws FileWriteError when they cannot be written (a full disk among
  // the reasons).
  void write(std::string_view bytes);
  // Syncs, closes and renames onto the final name, then syncs the folder. Throws
  // FileWriteError on failure; when only the folder's sync failed, the file is replaced but
  // may not survive a power cut, and the message says so.
  void commit();

 private:
  [[noreturn]] void fail(const char* what, int error);

  std::string file_;
  std::string temp_;
  int fd_ = -1;
  bool committed_ = false;
};

// Syncs the entries of `folder` to the disk, so that a file made, renamed or removed in it
// survives a power cut. Throws FileWriteError naming the folder; a file system that cannot
// sync folders at all has nothing to sync and is no error.
void sync_folder(const std::filesystem::path& folder);

// Replaces `file` with `content` through an AtomicFileWriter.
void write_file_atomically(const std::filesystem::path& file, std::string_view content);

}  // namespace velmora
