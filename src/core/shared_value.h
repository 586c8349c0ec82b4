#pragma once
// Small values that the window thread writes while the logic thread reads them. They live
// inside the world state, which is copied whole for saves, so they must stay copyable.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {

class AtomicInt {
 public:
  AtomicInt(int value = 0) : value_(value) {}
  AtomicInt(const AtomicInt& other) : value_(other.load()) {}
  AtomicInt& operator=(const AtomicInt& other) {
    store(other.load());
    return *this;
  }
  AtomicInt& operator=(int value) {
    store(value);
    return *this;
  }
  operator int() const { return load(); }
  int load() const { return value_.load(std::memory_order_acquire); }
  void store(int value) { value_.store(value, std::memory_order_release); }

 private:
  std::atomic<int> value_;
};

// The order history: appended to by the window thread, copied by saves.
class SharedTextList {
 public:
  SharedTextList() = default;
  SharedTextList(const SharedTextList& other) : items_(other.snapshot()) {}
  SharedTextList& operator=(const SharedTextList& other) {
    auto copy = other.snapshot();
    std::lock_guard lock(mutex_);
    items_ = std::move(copy);
    return *this;
  }
  std::vector<std::string> snapshot() const {
    std::lock_guard lock(mutex_);
    return items_;
  }
  void assign(std::vector<std::string> items) {
    std::lock_guard lock(mutex_);
    items_ = std::move(items);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> items_;
};

}  // namespace velmora
