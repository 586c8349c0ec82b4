/*
 * Draws two numbers from the shared engine, stamps the version and variant bits over them and
 * prints them as hexadecimal groups of 8-4-4-4-12 digits.
 */
#include "character/random_uid.h"

#include <cstdint>
#include <cstdio>

#include "core/rng.h"

namespace velmora {

std::string random_uid() {
  std::uint64_t high = rng()();
  std::uint64_t low = rng()();
  high = (high & ~0xF000ULL) | 0x4000ULL;                   // version 4
  low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // variant 10
  // 32 digits, 4 hyphens and the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

}  // namespace velmora
