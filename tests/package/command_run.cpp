#include "tests/package/command_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace package_test {

namespace {

// This process's environment with the entries replaced or added.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) merged.emplace_back(*entry);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('=') + 1);
    std::erase_if(merged, [&](const std::string& entry) { return entry.starts_with(name); });
    merged.push_back(change);
  }
  return merged;
}

std::vector<char*> NullTerminated(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Closes the descriptor when it goes.
class PipeEnd {
 public:
  explicit PipeEnd(int descriptor) : m_descriptor(descriptor) {}
  ~PipeEnd() { Close(); }
  PipeEnd(const PipeEnd&) = delete;
  PipeEnd& operator=(const PipeEnd&) = delete;
  int Get() const { return m_descriptor; }
  void Close() {
    if (m_descriptor >= 0) ::close(m_descriptor);
    m_descriptor = -1;
  }

 private:
  int m_descriptor;
};

std::string ReadAll(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
  std::array<int, 2> ends{};
  if (arguments.empty() || ::pipe2(ends.data(), O_CLOEXEC) != 0) return {};
  PipeEnd reading(ends[0]);
  PipeEnd writing(ends[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writing.Get(), 1);
  posix_spawn_file_actions_adddup2(&actions, writing.Get(), 2);
  std::vector<std::string> words = arguments;
  std::vector<std::string> variables = MergedEnvironment(environment);
  pid_t pid = -1;
  const int spawned =
      ::posix_spawnp(&pid, words.front().c_str(), &actions, nullptr, NullTerminated(words).data(),
                     NullTerminated(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  writing.Close();
  if (spawned != 0)
    return {-1, "cannot start " + arguments.front() + ": " + std::strerror(spawned)};

  CommandResult result;
  result.output = ReadAll(reading.Get());
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::optional<std::vector<std::string>> RootCommandPrefix() {
  if (::geteuid() == 0) return std::vector<std::string>{};
  if (RunCommand({"sudo", "-n", "true"}).status == 0) {
    return std::vector<std::string>{"sudo", "-n"};
  }
  return std::nullopt;
}

CommandResult RunAsRoot(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = RootCommandPrefix().value_or(std::vector<std::string>{});
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunCommand(words);
}

}  // namespace package_test
