/*
 * Replaces a file by writing a temporary one beside it and renaming that over the old name. The
 * constructor opens the temporary file, write() may be called repeatedly, and commit() ends the
 * sequence; a writer destroyed without reaching the rename removes its temporary file.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace velmora {

namespace {

// Two writers of the same file (the logic thread and an autosave child, say) must not share a
// temporary name: the process id and a counter keep them apart.
std::string temporary_name(const std::string& file) {
  static std::atomic<unsigned> counter{0};
  return file + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
}

}  // namespace

void sync_folder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FileWriteError(name + ": the folder cannot be opened to sync it: " + std::system_category().message(errno));
  int result = 0;
  while ((result = ::fsync(fd)) != 0 && errno == EINTR) {
  }
  // Kept before close(), which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (result != 0 && error != EINVAL && error != ENOTSUP)
    throw FileWriteError(name + ": the folder cannot be synced to the disk: " + std::system_category().message(error));
}

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& file)
    : file_(file.string()), temp_(temporary_name(file_)) {
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) fail("cannot be written", errno);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(temp_.c_str());
}

void AtomicFileWriter::fail(const char* what, int error) {
  throw FileWriteError(file_ + ": " + what + ": " + std::system_category().message(error));
}

void AtomicFileWriter::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd_, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      fail("writing failed", errno);
    }
    // write() may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void AtomicFileWriter::commit() {
  // The data must be on the disk before the rename, or a power cut could leave the final name on
  // incomplete content.
  if (::fsync(fd_) != 0) fail("writing failed", errno);
  const int closed = ::close(fd_);
  // Cleared before the result is checked, so that the destructor does not close the descriptor
  // again when fail() throws.
  fd_ = -1;
  if (closed != 0) fail("writing failed", errno);
  if (::rename(temp_.c_str(), file_.c_str()) != 0) fail("cannot be replaced", errno);
  // Set before the folder sync: the temporary name is gone by now, even if that sync throws.
  committed_ = true;
  // The folder entry made by the rename must reach the disk too.
  try {
    sync_folder(std::filesystem::path(file_).parent_path());
  } catch (const FileWriteError& error) {
    throw FileWriteError(file_ + ": written, but it may not survive a power cut: " + error.what());
  }
}

void write_file_atomically(const std::filesystem::path& file, std::string_view content) {
  AtomicFileWriter writer(file);
  writer.write(content);
  writer.commit();
}

}  // namespace velmora
