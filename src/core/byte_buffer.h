#pragma once
// A growing run of bytes in pages of its own, which grows by remapping its pages instead of
// copying them (std::string, std::vector and even realloc, once the allocator serves big
// blocks from its heap, copy): a town's save body, about 19 MB in four buffers, spent a third
// of its encoding copying itself each time it outgrew its room.
#include <sys/mman.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <string_view>

namespace velmora {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ~ByteBuffer() {
    if (data_) munmap(data_, capacity_);
  }
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  std::size_t size() const { return size_; }
  const char* data() const { return data_; }
  std::string_view view() const { return {data_, size_}; }

  void append(const void* bytes, std::size_t count) {
    std::memcpy(extend(count), bytes, count);
  }
  void append(std::string_view bytes) { append(bytes.data(), bytes.size()); }
  // A value as the machine holds it.
  template <class T>
  void push(const T& value) {
    std::memcpy(extend(sizeof(T)), &value, sizeof(T));
  }
  // Room for `count` more bytes at the end, left uninitialised for the caller to fill.
  char* extend(std::size_t count) {
    if (count > capacity_ - size_) grow(size_ + count);
    char* at = data_ + size_;
    size_ += count;
    return at;
  }
  // Overwrites bytes written earlier (counts known only later).
  void overwrite(std::size_t at, const void* bytes, std::size_t count) { std::memcpy(data_ + at, bytes, count); }

 private:
  static constexpr std::size_t kFirstCapacity = 1 << 16;
  static constexpr std::size_t kLargePage = 1 << 21;

  void grow(std::size_t needed) {
    std::size_t capacity = capacity_ == 0 ? kFirstCapacity : capacity_ * 2;
    while (capacity < needed) capacity *= 2;
    void* grown = data_ ? mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                        : mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grown == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
    // Every first touch of a page is a fault, and on a virtual machine a fault costs
    // microseconds: large pages, where the system offers them, take 512 times fewer.
    if (capacity_ >= kLargePage) madvise(data_, capacity_, MADV_HUGEPAGE);
  }

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace velmora
