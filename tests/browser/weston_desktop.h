#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/browser/child_process.h"

namespace browser_test {

// Weston, the Wayland compositor, with a headless output of its own and XWayland: the kind of
// desktop most Linux distributions start, where X11 programs show through XWayland and weston
// manages their windows. Its Wayland socket lives in the given private runtime directory;
// XWayland takes the first free X display number, which weston's log names.
class WestonDesktop {
 public:
  static constexpr const char* kSocketName = "tessaro-wayland";

  // Starts weston and waits until XWayland listens.
  WestonDesktop(int width, int height, std::filesystem::path runtimeDir,
                const std::filesystem::path& logPath, std::chrono::milliseconds timeout);

  bool Started() const { return !m_xDisplay.empty(); }
  // XWayland's display, ":N"; empty when weston or XWayland did not start.
  const std::string& XDisplayName() const { return m_xDisplay; }
  // What a program of this session finds in its environment: DISPLAY, WAYLAND_DISPLAY,
  // XDG_RUNTIME_DIR and XDG_SESSION_TYPE=wayland.
  std::vector<std::string> Environment() const;

 private:
  std::filesystem::path m_runtimeDir;
  std::unique_ptr<ChildProcess> m_weston;
  std::string m_xDisplay;
};

}  // namespace browser_test
