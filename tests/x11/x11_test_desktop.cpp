#include "tests/x11/x11_test_desktop.h"

#include <X11/Xlib.h>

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
  return options.windowManager ? StartWindowManager() : std::string();
}

std::string TestDesktop::StartServer(const TestDesktopOptions& options) {
  const std::string output = (m_dir.Path() / "xvfb.log").string();
  m_server = std::make_unique<browser_test::VirtualDisplay>(options.width, options.height, output,
                                                            kStartTimeout, options.depth);
  m_name = m_server->Name();
  return m_name.empty() ? "Xvfb did not start" : std::string();
}

std::string TestDesktop::StartWindowManager() {
  browser_test::ChildOptions options;
  options.arguments = {"openbox", "--sm-disable"};
  options.environment = {"DISPLAY=" + m_name};
  options.outputPath = (m_dir.Path() / "openbox.log").string();
  m_windowManager = std::make_unique<browser_test::ChildProcess>(options);
  if (!m_windowManager->Started()) return "openbox did not start";
  if (!WaitUntil([this] { return browser_test::HasWindowManager(*m_display); }, kStartTimeout)) {
    return "openbox did not take the display";
  }
  return WaitUntilManaging() ? std::string() : "openbox does not manage windows";
}

// openbox announces itself before it handles requests, and a window mapped during its start
// may stay unmapped: a probe window is mapped again until openbox shows it.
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
