#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace browser_test {

// How a child process is started.
struct ChildOptions {
  std::vector<std::string> arguments;    // the program (looked up on PATH) and its arguments
  std::vector<std::string> environment;  // NAME=value entries added to, or replacing, ours
  std::string outputPath;                // standard output and error are appended here
  int passedDescriptor = -1;             // when set, the child gets this descriptor as 3
};

// A program started in a process group of its own. Destroying the object ends the whole group
// (SIGTERM, then SIGKILL when it does not go) and reaps the child, so nothing it started is
// left behind even when a test fails halfway; should the test program itself be killed, the
// child is killed with it.
class ChildProcess {
 public:
  explicit ChildProcess(const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return m_pid > 0; }
  // False once the child has exited; the exit is not reaped until Stop.
  bool IsRunning() const;
  // Ends the group and reaps the child; the child's exit status, or -1 when it was killed by
  // a signal other than the SIGTERM sent here.
  int Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

 private:
  pid_t m_pid = -1;
  bool m_reaped = false;
  int m_status = -1;
};

}  // namespace browser_test
