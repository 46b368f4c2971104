#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "tests/browser/child_process.h"

namespace browser_test {

// An Xvfb server of its own on a display number that was free: Xvfb picks the number itself
// and tells it through a pipe (-displayfd), so parallel tests never collide.
class VirtualDisplay {
 public:
  // Starts Xvfb with one screen of the given size and depth (8, 15, 16 or 24) and waits for
  // its number.
  VirtualDisplay(int width, int height, const std::string& outputPath,
                 std::chrono::milliseconds timeout, int depth = 24);

  bool Started() const { return !m_name.empty(); }
  // ":N", or empty when Xvfb did not start.
  const std::string& Name() const { return m_name; }

 private:
  std::unique_ptr<ChildProcess> m_server;
  std::string m_name;
};

}  // namespace browser_test
