#include "core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velmora {

namespace {

// Two writers of the same file (the logic thread and an autosave child, say) must not share a
// temporary name: the process id and a counter keep them apart.
std::filesystem::path temporary_name(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.string() + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
}

// The data must be on the disk before the rename makes it the file.
bool sync_to_disk(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path file)
    : file_(std::move(file)), temp_(temporary_name(file_)) {
  out_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!out_) throw std::runtime_error(file_.string() + ": cannot be written");
}

AtomicFileWriter::~AtomicFileWriter() {
  if (committed_) return;
  out_.close();
  std::error_code ignored;
  std::filesystem::remove(temp_, ignored);
}

void AtomicFileWriter::commit() {
  out_.flush();
  bool ok = static_cast<bool>(out_);
  out_.close();
  if (!ok || out_.fail() || !sync_to_disk(temp_))
    throw std::runtime_error(file_.string() + ": writing failed (disk full?)");
  std::error_code error;
  std::filesystem::rename(temp_, file_, error);
  if (error) throw std::runtime_error(file_.string() + ": cannot be replaced: " + error.message());
  committed_ = true;
}

void write_file_atomically(const std::filesystem::path& file, std::string_view content) {
  AtomicFileWriter writer(file);
  writer.stream().write(content.data(), static_cast<std::streamsize>(content.size()));
  writer.commit();
}

}  // namespace velmora
