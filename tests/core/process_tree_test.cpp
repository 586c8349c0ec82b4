#include "core/process_tree.h"

#include <algorithm>
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

std::vector<pid_t> sorted(std::vector<pid_t> pids) {
  std::sort(pids.begin(), pids.end());
  return pids;
}

TEST(ProcessTreeTest, DescendantsFollowTheWholeChainOfParents) {
  // 10 started 11, which started 12; 13 and its child 14 belong to someone else.
  const std::map<pid_t, pid_t> parents{{10, 1}, {11, 10}, {12, 11}, {13, 1}, {14, 13}, {15, 10}};
  EXPECT_EQ(sorted(descendants_of(10, parents)), (std::vector<pid_t>{11, 12, 15}));
  EXPECT_TRUE(descendants_of(12, parents).empty());
  // A table read while processes come and go can hold a loop; it must not hang.
  EXPECT_EQ(sorted(descendants_of(20, {{21, 20}, {22, 21}, {21, 22}})),
            (std::vector<pid_t>{21, 22}));
}

TEST(ProcessTreeTest, TerminateDescendantsStopsAChildProcess) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  terminate_descendants();
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
}  // namespace velmora
