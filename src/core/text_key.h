#pragma once
// Hashing and comparing text keys so that a scene path can be looked up as its list of
// folder names without joining them: the hash is fed the same bytes, "/" between the names,
// as for the joined text, and the comparison walks the names against the text. Nearly every
// step of a character finds its scene by its position, and building that text each time was
// a measurable share of the day.
//
// Only lookups are heterogeneous; a key stored is always the joined text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct TextHash {
  using is_transparent = void;

  std::size_t operator()(std::string_view text) const noexcept { return finish(feed(kOffset, text)); }
  std::size_t operator()(const std::vector<std::string>& path) const noexcept {
    std::size_t hash = kOffset;
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) hash = feed(hash, "/");
      hash = feed(hash, path[i]);
    }
    return finish(hash);
  }

 private:
  // FNV-1a over the bytes, then a final mix: the ordered containers pick a bucket by the low
  // bits, and FNV alone leaves those depending on the low bits of each byte only.
  static constexpr std::size_t kOffset = 14695981039346656037ull;
  static constexpr std::size_t kPrime = 1099511628211ull;
  static std::size_t feed(std::size_t hash, std::string_view bytes) noexcept {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    return hash;
  }
  static std::size_t finish(std::size_t hash) noexcept {
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
  }
};

struct TextEqual {
  using is_transparent = void;

  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
  bool operator()(const std::vector<std::string>& path, std::string_view text) const noexcept {
    const char* at = text.data();
    const char* const end = at + text.size();
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) {
        if (at == end || *at != '/') return false;
        ++at;
      }
      // Byte by byte: folder names are a character or two, shorter than a library call.
      const std::string& name = path[i];
      if (static_cast<std::size_t>(end - at) < name.size()) return false;
      for (const char c : name)
        if (*at++ != c) return false;
    }
    return at == end;
  }
  bool operator()(std::string_view text, const std::vector<std::string>& path) const noexcept {
    return (*this)(path, text);
  }
};

}  // namespace velmora
