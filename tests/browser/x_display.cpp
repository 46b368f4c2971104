#include "tests/browser/x_display.h"

#include <X11/Xlib.h>

#include <thread>

namespace browser_test {

namespace {

// Windows come and go while the tests read their properties; the errors that causes are
// expected, and Xlib's default handler would end the test program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XDisplay::XDisplay(const std::string& name, std::chrono::milliseconds timeout) {
  XSetErrorHandler(IgnoreError);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    m_display.reset(XOpenDisplay(name.c_str()));
    if (m_display || std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void XDisplay::Closer::operator()(_XDisplay* display) const { XCloseDisplay(display); }

XWindowId XDisplay::Root() const { return DefaultRootWindow(Get()); }
int XDisplay::Width() const { return DisplayWidth(Get(), DefaultScreen(Get())); }
int XDisplay::Height() const { return DisplayHeight(Get(), DefaultScreen(Get())); }

}  // namespace browser_test
