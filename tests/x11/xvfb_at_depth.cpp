#include "tests/x11/xvfb_at_depth.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>

namespace x11_test {

namespace {

// Both ends of a pipe, closed on destruction, numbered above 3 so that handing one to the
// child as 3 moves it.
class Pipe {
 public:
  Pipe() {
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    constexpr int kAbovePassedNumber = 10;
    m_read = fcntl(fds[0], F_DUPFD_CLOEXEC, kAbovePassedNumber);
    m_write = fcntl(fds[1], F_DUPFD_CLOEXEC, kAbovePassedNumber);
    close(fds[0]);
    close(fds[1]);
  }
  ~Pipe() {
    CloseWriteEnd();
    if (m_read >= 0) close(m_read);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool IsOpen() const { return m_read >= 0 && m_write >= 0; }
  int ReadEnd() const { return m_read; }
  int WriteEnd() const { return m_write; }
  void CloseWriteEnd() {
    if (m_write >= 0) close(m_write);
    m_write = -1;
  }

 private:
  int m_read = -1;
  int m_write = -1;
};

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

XvfbAtDepth::XvfbAtDepth(int width, int height, int depth, const std::string& outputPath,
                         std::chrono::milliseconds timeout) {
  Pipe pipe;
  if (!pipe.IsOpen()) return;
  const std::string screen =
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
  browser_test::ChildOptions options;
  options.arguments = {"Xvfb", "-displayfd", "3",   "-screen", "0",
                       screen, "-nolisten",  "tcp", "-noreset"};
  options.outputPath = outputPath;
  options.passedDescriptor = pipe.WriteEnd();
  m_server = std::make_unique<browser_test::ChildProcess>(options);
  pipe.CloseWriteEnd();
  if (!m_server->Started()) return;
  const std::string number = ReadDisplayNumber(pipe.ReadEnd(), timeout);
  if (!number.empty()) m_name = ":" + number;
}

}  // namespace x11_test
