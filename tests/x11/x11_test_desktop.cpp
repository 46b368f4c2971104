#include "tests/x11/x11_test_desktop.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>

#include "tests/browser/x_windows.h"
#include "tests/x11/x11_test_window.h"

namespace x11_test {

namespace {

constexpr std::chrono::milliseconds kStartTimeout{10000};

}  // namespace

TestDesktop::TestDesktop(const TestDesktopOptions& options) : m_error(Start(options)) {}

TestDesktop::~TestDesktop() {
  m_windowManager.reset();
  m_display.reset();
  m_server.reset();
}

std::string TestDesktop::Start(const TestDesktopOptions& options) {
  if (m_dir.Path().empty()) return "no temporary directory";
  std::string error = StartServer(options);
  if (!error.empty()) return error;
  m_display = std::make_unique<browser_test::XDisplay>(m_name, kStartTimeout);
  if (!m_display->IsOpen()) return "no connection to " + m_name;
  return options.windowManager == WindowManager::kNone ? std::string()
                                                       : StartWindowManager(options.windowManager);
}

std::string TestDesktop::StartServer(const TestDesktopOptions& options) {
  const std::string output = (m_dir.Path() / "xvfb.log").string();
  m_server = std::make_unique<browser_test::VirtualDisplay>(options.width, options.height, output,
                                                            kStartTimeout, options.depth);
  m_name = m_server->Name();
  return m_name.empty() ? "Xvfb did not start" : std::string();
}

std::string TestDesktop::StartWindowManager(WindowManager kind) {
  const std::string program = kind == WindowManager::kTwm ? "twm" : "openbox";
  browser_test::ChildOptions options;
  if (kind == WindowManager::kTwm) {
    // Windows go where they ask (their USPosition) instead of being placed by hand, and every
    // text uses the one font Xvfb always has: twm ends when its default font is missing.
    const std::filesystem::path config = m_dir.Path() / "twmrc";
    std::ofstream(config) << "NoGrabServer\nRandomPlacement\n"
                          << "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
                          << "IconFont \"fixed\"\nIconManagerFont \"fixed\"\n";
    options.arguments = {"twm", "-f", config.string()};
  } else {
    options.arguments = {"openbox", "--sm-disable"};
  }
  options.environment = {"DISPLAY=" + m_name};
  options.outputPath = (m_dir.Path() / (program + ".log")).string();
  m_windowManager = std::make_unique<browser_test::ChildProcess>(options);
  if (!m_windowManager->Started()) return program + " did not start";
  if (!WaitUntil([&] { return ManagerHoldsTheRoot(kind); }, kStartTimeout)) {
    return program + " did not take the display";
  }
  return WaitUntilManaging() ? std::string() : program + " does not manage windows";
}

// openbox announces itself through EWMH; twm only by redirecting the root's requests to itself.
bool TestDesktop::ManagerHoldsTheRoot(WindowManager kind) const {
  if (kind == WindowManager::kOpenbox) return browser_test::HasWindowManager(*m_display);
  XWindowAttributes root{};
  XGetWindowAttributes(m_display->Get(), m_display->Root(), &root);
  return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

// A manager may take the display before it handles requests, and a window mapped during its
// start may stay unmapped: a probe window is mapped again until the manager shows it.
bool TestDesktop::WaitUntilManaging() const {
  TestWindow probe(*m_display, {.title = "probe"});
  return WaitUntil(
      [&] {
        if (WaitUntil([&] { return IsManagedAndViewable(*m_display, probe.Id()); },
                      std::chrono::milliseconds(200))) {
          return true;
        }
        XMapWindow(m_display->Get(), probe.Id());
        XSync(m_display->Get(), False);
        return false;
      },
      kStartTimeout);
}

std::unique_ptr<X11Platform> TestDesktop::OpenPlatform(bool useSharedMemory) const {
  std::string error;
  return X11Platform::Open({.displayName = m_name, .useSharedMemory = useSharedMemory}, error);
}

}  // namespace x11_test
