#pragma once
// Everything in the program that lives for the whole process rather than in a world, a
// registry or an engine that somebody owns, in one list, each with why it is process-wide
// and how it goes back to the state of a fresh process. Nothing else may keep function-static,
// thread-local or namespace-scope state: tools/check_process_wide.py fails the build's tests
// when a source file holds such state that the list does not name.
//
// The tests start from `reset_process_wide_state()` and install what they need; none of them
// saves and restores a global by hand.
#include <span>
#include <string_view>

namespace velmora {

struct ProcessWideEntry {
  // "folder/file.cpp: variable" — where the state is kept, for the checker and the reader.
  std::string_view where;
  // How the rest of the program reaches it.
  std::string_view reached_by;
  // Why it is process-wide.
  std::string_view why;
  // Back to a fresh process's state; null where there is nothing to reset (a lock, a counter
  // that must never repeat, or state of the start-up and the front-ends, which tests never run).
  void (*reset)();
};

// The whole list, in the order the reset walks it.
std::span<const ProcessWideEntry> process_wide_state();

// Every entry's reset, in list order: the world state, queues, commands, settings, catalogue,
// game tables, names, places, navigation, style tags, sky memos, error log and autosave
// outcome are as a fresh process has them. Call it only while no logic, window or autosave
// thread of the game is running; the sky memos are forgotten for the calling thread.
void reset_process_wide_state();

}  // namespace velmora
