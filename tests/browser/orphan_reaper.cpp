#include "tests/browser/orphan_reaper.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace browser_test {

namespace {

// The process ids of this process's children, from every thread's list.
std::vector<pid_t> Children() {
  std::vector<pid_t> children;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream list(task.path() / "children");
    for (pid_t pid = 0; list >> pid;) children.push_back(pid);
  }
  return children;
}

void ReapExited() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

}  // namespace

OrphanReaper::OrphanReaper() { prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0); }

OrphanReaper::~OrphanReaper() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  ReapExited();
  std::vector<pid_t> left = Children();
  while (!left.empty() && std::chrono::steady_clock::now() < deadline) {
    for (const pid_t pid : left) kill(pid, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ReapExited();
    left = Children();
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
}

}  // namespace browser_test
