#pragma once

#include <chrono>
#include <memory>
#include <string>

// Xlib's connection type, declared here so that this header pulls in no X11 macros.
struct _XDisplay;

namespace browser_test {

using XWindowId = unsigned long;

// A connection to an X display, closed on destruction.
class XDisplay {
 public:
  // Connects, trying again until the display answers or the time is up.
  XDisplay(const std::string& name, std::chrono::milliseconds timeout);

  bool IsOpen() const { return m_display != nullptr; }
  _XDisplay* Get() const { return m_display.get(); }
  XWindowId Root() const;
  int Width() const;
  int Height() const;

 private:
  struct Closer {
    void operator()(_XDisplay* display) const;
  };
  std::unique_ptr<_XDisplay, Closer> m_display;
};

}  // namespace browser_test
