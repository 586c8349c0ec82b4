#pragma once
// Large pages for the heap. A town's step reads records and maps from all over the heap, and
// with 4 KiB pages the processor's cache of address translations covers a few megabytes of
// it: in a town of 28,000 a fifth of the day went on page walks, and the default town loses
// about a tenth. glibc backs its heap with 2 MiB pages when its `glibc.malloc.hugetlb`
// tunable asks for it, but it reads tunables only as a process starts, so the process starts
// itself once more with the tunable added, before it does anything else.
//
// A tunable that names the setting already is left as it is: that is how a player turns it
// off (GLIBC_TUNABLES=glibc.malloc.hugetlb=0). Where the restart cannot or should not happen
// (no /proc/self/exe, a privileged start, a sanitizer's allocator, a preloaded library such as
// a memory checker's), the game runs as it started.
#include <optional>
#include <string>

namespace velmora {

// The GLIBC_TUNABLES value that adds large heap pages to `current` (null: unset), or nothing
// when `current` already says what to do about them.
std::optional<std::string> tunables_with_heap_pages(const char* current);

// Starts the process again with large heap pages asked for, when it was not; returns only
// when it does not restart.
void restart_with_heap_pages(char** argv);

}  // namespace velmora
