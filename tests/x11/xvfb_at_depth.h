#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "tests/browser/child_process.h"

namespace x11_test {

// An Xvfb server whose one screen has the given depth (8, 15, 16 or 24), on a display number
// Xvfb picks itself and tells through a pipe (-displayfd), so parallel tests never collide.
// browser_test::VirtualDisplay does the same for depth 24 only.
class XvfbAtDepth {
 public:
  XvfbAtDepth(int width, int height, int depth, const std::string& outputPath,
              std::chrono::milliseconds timeout);

  bool Started() const { return !m_name.empty(); }
  // ":N", or empty when Xvfb did not start.
  const std::string& Name() const { return m_name; }

 private:
  std::unique_ptr<browser_test::ChildProcess> m_server;
  std::string m_name;
};

}  // namespace x11_test
