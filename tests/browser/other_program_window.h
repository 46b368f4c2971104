#pragma once

#include "tests/browser/x_display.h"

namespace browser_test {

// A plain window of another program, without a title, where the user put it: the window
// manager keeps its place and gives it the focus. Destroyed with the object.
class OtherProgramWindow {
 public:
  OtherProgramWindow(const XDisplay& display, int x, int y, int width, int height);
  ~OtherProgramWindow();
  OtherProgramWindow(const OtherProgramWindow&) = delete;
  OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;

  XWindowId Id() const { return m_window; }

 private:
  const XDisplay& m_display;
  XWindowId m_window = 0;
};

}  // namespace browser_test
