#include "world/atomic_file.h"

#include <stdexcept>
#include <system_error>

namespace velmora {

AtomicFileWriter::AtomicFileWriter(std::filesystem::path file)
    : file_(std::move(file)), temp_(file_.string() + ".tmp") {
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
  if (!ok || out_.fail()) throw std::runtime_error(file_.string() + ": writing failed (disk full?)");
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
