/*
 * Signals the processes below this one after running the exit hooks. Parent links read from /proc
 * form a snapshot, which is inverted and walked down from a root. The snapshot is taken once the
 * hooks have returned, so a child that a hook waited for and reaped is not in it.
 */
#include "core/process_tree.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

namespace velmora {

// The root is marked as seen but never listed: with links 2->1, 3->2, 4->9 and root 1 the result
// is 2, 3.
std::vector<pid_t> descendants_of(pid_t root, const std::map<pid_t, pid_t>& parent_of) {
  std::multimap<pid_t, pid_t> children;
  for (const auto& [pid, parent] : parent_of) children.emplace(parent, pid);
  std::vector<pid_t> found;
  std::set<pid_t> seen{root};  // a table read while processes come and go must not loop
  std::vector<pid_t> pending{root};
  while (!pending.empty()) {
    const pid_t pid = pending.back();
    pending.pop_back();
    const auto [first, last] = children.equal_range(pid);
    for (auto it = first; it != last; ++it) {
      if (!seen.insert(it->second).second) continue;
      found.push_back(it->second);
      pending.push_back(it->second);
    }
  }
  return found;
}

std::map<pid_t, pid_t> read_process_parents() {
  std::map<pid_t, pid_t> parents;
  // With an error code given, a /proc that cannot be opened yields an empty map instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;  // the process ended meanwhile
    // "pid (command) state ppid ...": the command may hold spaces and parentheses.
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    // For "7 (a) b) S 1" the text left is " S 1", so the parent is 1.
    std::istringstream rest(line.substr(close + 1));
    std::string state;
    long parent = 0;
    if (rest >> state >> parent) parents[std::stoi(name)] = static_cast<pid_t>(parent);
  }
  return parents;
}

namespace {

std::mutex& exit_hooks_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::function<void()>>& exit_hooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

}  // namespace

void add_exit_hook(std::function<void()> hook) {
  std::lock_guard lock(exit_hooks_mutex());
  exit_hooks().push_back(std::move(hook));
}

void terminate_descendants() {
  std::vector<std::function<void()>> hooks;
  {
    std::lock_guard lock(exit_hooks_mutex());
    // Taking the list out under the lock lets a hook call add_exit_hook without deadlock, and a
    // second call does not run the same hooks again.
    hooks.swap(exit_hooks());
  }
  for (const auto& hook : hooks) hook();
  for (const pid_t pid : descendants_of(getpid(), read_process_parents())) kill(pid, SIGTERM);
}

}  // namespace velmora
