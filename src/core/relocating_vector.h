#pragma once
// A vector that moves its elements to fresh memory after every insert and erase, for the
// sanitizer builds' ordered containers. A plain vector only moves them when it outgrows its
// capacity, so code that keeps a reference across an insert into the same container works
// by luck most of the time; here it never does, and AddressSanitizer names the line.
// Moving everything on every change costs the square of the size, so a container past a
// few thousand elements (far more than a test world holds) moves only as it grows, like
// any vector: a check that never ends would check nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace velmora {

template <class T>
class RelocatingVector : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  template <class... Args>
  T& emplace_back(Args&&... args) {
    Base::emplace_back(std::forward<Args>(args)...);
    relocate();
    return Base::back();
  }
  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }

  template <class... Args>
  typename Base::iterator emplace(typename Base::const_iterator position, Args&&... args) {
    const auto index = position - Base::cbegin();
    Base::emplace(position, std::forward<Args>(args)...);
    relocate();
    return Base::begin() + index;
  }

  typename Base::iterator erase(typename Base::const_iterator position) {
    const auto index = position - Base::cbegin();
    Base::erase(position);
    relocate();
    return Base::begin() + index;
  }
  typename Base::iterator erase(typename Base::const_iterator first, typename Base::const_iterator last) {
    const auto index = first - Base::cbegin();
    Base::erase(first, last);
    relocate();
    return Base::begin() + index;
  }

 private:
  static constexpr std::size_t kAlwaysMovedUpTo = 4096;

  void relocate() {
    if (Base::size() > kAlwaysMovedUpTo) return;
    Base fresh;
    fresh.reserve(Base::size());
    for (T& element : *this) fresh.push_back(std::move(element));
    Base::swap(fresh);
  }
};

}  // namespace velmora
