#pragma once
// Ending the processes this one started (save writers) when the game exits, from either
// front-end.
#include <functional>
#include <map>
#include <vector>

#include <sys/types.h>

namespace velmora {

// Every process whose chain of parents leads to `root`, given each process's parent.
std::vector<pid_t> descendants_of(pid_t root, const std::map<pid_t, pid_t>& parent_of);

// Each running process's parent, read from /proc.
std::map<pid_t, pid_t> read_process_parents();

// Work to finish before the game's processes are ended (the autosave in progress), run in
// the order added by terminate_descendants().
void add_exit_hook(std::function<void()> hook);

// Runs the exit hooks once, then sends SIGTERM to every descendant of this process.
void terminate_descendants();

}  // namespace velmora
