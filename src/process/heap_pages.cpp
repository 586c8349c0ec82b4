#include "process/heap_pages.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#if defined(__linux__) && defined(__GLIBC__)
#include <sys/auxv.h>
#include <unistd.h>
#define VELMORA_CAN_ASK_FOR_HEAP_PAGES 1
#endif

// A sanitizer brings its own allocator, which the tunable does not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#undef VELMORA_CAN_ASK_FOR_HEAP_PAGES
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#undef VELMORA_CAN_ASK_FOR_HEAP_PAGES
#endif
#endif

namespace velmora {

namespace {

constexpr std::string_view kSetting = "glibc.malloc.hugetlb";
// Set for the restarted process, so that it never restarts again, even where the loader
// drops GLIBC_TUNABLES from the environment.
constexpr const char* kRestartedMark = "VELMORA_HEAP_PAGES_ASKED";

}  // namespace

std::optional<std::string> tunables_with_heap_pages(const char* current) {
  const std::string_view given = current == nullptr ? std::string_view() : std::string_view(current);
  // Tunables are a colon-separated list of name=value.
  for (std::size_t from = 0; from <= given.size();) {
    const std::size_t colon = std::min(given.find(':', from), given.size());
    const std::string_view entry = given.substr(from, colon - from);
    if (entry.substr(0, entry.find('=')) == kSetting) return std::nullopt;
    from = colon + 1;
  }
  std::string asked(given);
  if (!asked.empty()) asked += ':';
  asked += kSetting;
  asked += "=1";
  return asked;
}

void restart_with_heap_pages(char** argv) {
#ifdef VELMORA_CAN_ASK_FOR_HEAP_PAGES
  if (argv == nullptr || std::getenv(kRestartedMark) != nullptr || getauxval(AT_SECURE) != 0) return;
  // A preloaded library is a tool watching the process (a debugger of memory, a profiler of
  // the heap) or an allocator of its own: a restart would leave the tool behind, and the
  // tunable does not reach another allocator.
  if (const char* preload = std::getenv("LD_PRELOAD"); preload != nullptr && *preload != '\0') return;
  const char* before = std::getenv("GLIBC_TUNABLES");
  const std::string kept = before == nullptr ? std::string() : std::string(before);
  const std::optional<std::string> asked = tunables_with_heap_pages(before);
  if (!asked) return;
  if (setenv(kRestartedMark, "1", 1) != 0) return;
  if (setenv("GLIBC_TUNABLES", asked->c_str(), 1) == 0) execv("/proc/self/exe", argv);
  // Not restarted: go on as started, with the environment as it was.
  if (before == nullptr)
    unsetenv("GLIBC_TUNABLES");
  else
    setenv("GLIBC_TUNABLES", kept.c_str(), 1);
  unsetenv(kRestartedMark);
#else
  (void)argv;
#endif
}

}  // namespace velmora
