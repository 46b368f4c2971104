#pragma once

#include <X11/Xlib.h>

#include <string>

#include "platform/types.h"
#include "tests/browser/x_display.h"

namespace x11_test {

// What a test says about a window it makes.
struct TestWindowParams {
  Rect rect{0, 0, 100, 100};  // relative to the parent; root coordinates for top-level windows
  Window parent = 0;          // 0: a top-level window
  std::string title{};        // set as _NET_WM_NAME (UTF-8) and WM_NAME
  std::string latin1Name{};   // when set, WM_NAME only, as Latin-1
  std::string instance{};     // WM_CLASS: instance and class parts
  std::string className{};
  Window owner = 0;    // WM_TRANSIENT_FOR
  std::string type{};  // e.g. "_NET_WM_WINDOW_TYPE_DOCK"
  bool overrideRedirect = false;
  long eventMask = 0;
  bool map = true;
};

// A window the test made on its own connection, destroyed with the object. A top-level
// window asks to be placed where its rectangle says.
class TestWindow {
 public:
  TestWindow(const browser_test::XDisplay& display, const TestWindowParams& params);
  ~TestWindow() { Destroy(); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  Window Id() const { return m_window; }
  WindowHandle Handle() const { return WindowHandle{m_window}; }
  void Destroy();

 private:
  void SetTexts(const TestWindowParams& params) const;
  void SetHints(const TestWindowParams& params) const;

  Display* m_display;
  Window m_window = 0;
};

// The window carries WM_STATE normal and is viewable: the window manager has framed and shown
// it.
bool IsManagedAndViewable(const browser_test::XDisplay& display, Window window);

}  // namespace x11_test
