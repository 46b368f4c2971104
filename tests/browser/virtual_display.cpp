#include "tests/browser/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>

namespace browser_test {

namespace {

// A descriptor, closed on destruction.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : m_fd(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_fd; }
  void Reset(int fd = -1) {
    if (m_fd >= 0) close(m_fd);
    m_fd = fd;
  }

 private:
  int m_fd;
};

// Both ends of a pipe, numbered above 3 so that handing one to the child as 3 moves it.
bool MakePipe(Descriptor& readEnd, Descriptor& writeEnd) {
  int fds[2] = {-1, -1};
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  const Descriptor first(fds[0]);
  const Descriptor second(fds[1]);
  constexpr int kAbovePassedNumber = 10;
  readEnd.Reset(fcntl(first.Get(), F_DUPFD_CLOEXEC, kAbovePassedNumber));
  writeEnd.Reset(fcntl(second.Get(), F_DUPFD_CLOEXEC, kAbovePassedNumber));
  return readEnd.Get() >= 0 && writeEnd.Get() >= 0;
}

// Reads the display number Xvfb writes, up to its newline.
std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string number;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) return {};
    if (c == '\n') return number;
    if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    number += c;
  }
  return {};
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, const std::string& outputPath,
                               std::chrono::milliseconds timeout, int depth) {
  Descriptor readEnd;
  Descriptor writeEnd;
  if (!MakePipe(readEnd, writeEnd)) return;
  const std::string screen =
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
  ChildOptions options;
  options.arguments = {"Xvfb", "-displayfd", "3",   "-screen", "0",
                       screen, "-nolisten",  "tcp", "-noreset"};
  options.outputPath = outputPath;
  options.passedDescriptor = writeEnd.Get();
  m_server = std::make_unique<ChildProcess>(options);
  writeEnd.Reset();
  if (!m_server->Started()) return;
  const std::string number = ReadDisplayNumber(readEnd.Get(), timeout);
  if (!number.empty()) m_name = ":" + number;
}

}  // namespace browser_test
