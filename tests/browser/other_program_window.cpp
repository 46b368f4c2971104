#include "tests/browser/other_program_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace browser_test {

OtherProgramWindow::OtherProgramWindow(const XDisplay& display, int x, int y, int width, int height)
    : m_display(display) {
  Display* x11 = display.Get();
  const int screen = DefaultScreen(x11);
  m_window = XCreateSimpleWindow(x11, display.Root(), x, y, static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), 0, BlackPixel(x11, screen),
                                 WhitePixel(x11, screen));
  // Placed by the user, so that the window manager does not place it elsewhere.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = width;
  hints.height = height;
  XSetWMNormalHints(x11, m_window, &hints);
  XMapRaised(x11, m_window);
  XSync(x11, False);
}

OtherProgramWindow::~OtherProgramWindow() {
  XDestroyWindow(m_display.Get(), m_window);
  XSync(m_display.Get(), False);
}

}  // namespace browser_test
