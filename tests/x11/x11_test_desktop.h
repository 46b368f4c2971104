#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/x11/x11_platform.h"
#include "tests/browser/child_process.h"
#include "tests/browser/temp_dir.h"
#include "tests/browser/virtual_display.h"
#include "tests/browser/x_display.h"

namespace x11_test {

// The window manager a test desktop runs: an EWMH one that frames its clients (openbox), one
// that frames them without EWMH (twm), or none.
enum class WindowManager { kNone, kOpenbox, kTwm };

struct TestDesktopOptions {
  int width = 640;
  int height = 480;
  int depth = 24;
  WindowManager windowManager = WindowManager::kOpenbox;
};

// A display of its own for a test: Xvfb, the window manager asked for, and the test's own
// connection, through which it makes windows and watches events. Ends everything on
// destruction, the connection before the servers.
class TestDesktop {
 public:
  explicit TestDesktop(const TestDesktopOptions& options);
  ~TestDesktop();
  TestDesktop(const TestDesktop&) = delete;
  TestDesktop& operator=(const TestDesktop&) = delete;

  // Empty when everything started; else what did not.
  const std::string& Error() const { return m_error; }
  const std::string& Name() const { return m_name; }
  const browser_test::XDisplay& Connection() const { return *m_display; }

  // A platform of its own on the display.
  std::unique_ptr<X11Platform> OpenPlatform(bool useSharedMemory = true) const;

 private:
  std::string Start(const TestDesktopOptions& options);
  std::string StartServer(const TestDesktopOptions& options);
  std::string StartWindowManager(WindowManager kind);
  bool ManagerHoldsTheRoot(WindowManager kind) const;
  bool WaitUntilManaging() const;

  browser_test::TempDir m_dir;
  std::unique_ptr<browser_test::VirtualDisplay> m_server;
  std::string m_name;
  std::unique_ptr<browser_test::XDisplay> m_display;
  std::unique_ptr<browser_test::ChildProcess> m_windowManager;
  std::string m_error;
};

// Polls until the condition holds or the time is up; the condition's last answer.
template <typename Condition>
bool WaitUntil(Condition condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace x11_test
