#include "tests/browser/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace browser_test {

namespace {

constexpr int kPassedDescriptorNumber = 3;

// Our environment with the given entries added or replacing those of the same name.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string& change : changes) {
      if (change.substr(0, change.find('=')) == name) replaced = true;
    }
    if (!replaced) merged.push_back(text);
  }
  merged.insert(merged.end(), changes.begin(), changes.end());
  return merged;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The program's path: as given when it holds a slash, else the first match on PATH.
std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string directories = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t begin = 0;
  while (begin <= directories.size()) {
    const std::size_t end = std::min(directories.find(':', begin), directories.size());
    const std::string candidate = directories.substr(begin, end - begin) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    begin = end + 1;
  }
  return {};
}

// Runs in the child between fork and exec, so only async-signal-safe calls: a process group
// of its own, death with the test program, default signals, and the descriptors it gets.
[[noreturn]] void BecomeChild(pid_t parent, const char* outputPath, int passedDescriptor,
                              const char* program, char* const* argv, char* const* envp) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  for (const int number : {SIGINT, SIGTERM, SIGPIPE, SIGHUP, SIGQUIT}) {
    sigaction(number, &byDefault, nullptr);
  }
  const int input = open("/dev/null", O_RDONLY);
  const int output = open(outputPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (input < 0 || output < 0) _exit(127);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  if (passedDescriptor >= 0) dup2(passedDescriptor, kPassedDescriptorNumber);
  execve(program, argv, envp);
  _exit(127);
}

}  // namespace

// Everything the child needs is prepared before the fork.
ChildProcess::ChildProcess(const ChildOptions& options) {
  if (options.arguments.empty()) return;
  const std::string program = FindProgram(options.arguments.front());
  if (program.empty()) return;
  std::vector<std::string> arguments = options.arguments;
  std::vector<std::string> environment = MergedEnvironment(options.environment);
  const std::vector<char*> argv = PointersTo(arguments);
  const std::vector<char*> envp = PointersTo(environment);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    BecomeChild(parent, options.outputPath.c_str(), options.passedDescriptor, program.c_str(),
                argv.data(), envp.data());
  }
  if (pid < 0) return;
  setpgid(pid, pid);  // also here, so that the group exists before Stop can signal it
  m_pid = pid;
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::IsRunning() const {
  if (m_pid <= 0 || m_reaped) return false;
  siginfo_t info{};
  // WNOWAIT leaves the child a zombie, so its process id cannot be reused before Stop.
  if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
    return false;
  }
  return info.si_pid == 0;
}

int ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (m_pid <= 0 || m_reaped) return m_status;
  kill(-m_pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (IsRunning() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The child is not reaped yet, so the group's number still belongs to it: whatever is left
  // of the group goes now, the child's own helpers included.
  kill(-m_pid, SIGKILL);
  int status = 0;
  const pid_t reaped = waitpid(m_pid, &status, 0);
  m_reaped = true;
  if (reaped == m_pid && WIFEXITED(status)) {
    m_status = WEXITSTATUS(status);
  } else if (reaped == m_pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) {
    m_status = 0;
  }
  return m_status;
}

}  // namespace browser_test
