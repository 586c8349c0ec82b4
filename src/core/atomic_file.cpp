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

// The folder entry made by the rename reaches the disk too. A folder that cannot be opened
// or synced leaves the file written all the same.
void sync_folder(const std::filesystem::path& file) {
  const std::filesystem::path parent = file.parent_path();
  const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace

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
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void AtomicFileWriter::commit() {
  if (::fsync(fd_) != 0) fail("writing failed", errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) fail("writing failed", errno);
  if (::rename(temp_.c_str(), file_.c_str()) != 0) fail("cannot be replaced", errno);
  committed_ = true;
  sync_folder(file_);
}

void write_file_atomically(const std::filesystem::path& file, std::string_view content) {
  AtomicFileWriter writer(file);
  writer.write(content);
  writer.commit();
}

}  // namespace velmora
