#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/types.h"
#include "tools/tessaro_window/window_reading.h"

// Xlib's connection type, declared here so that this header pulls in no X11 macros.
struct _XDisplay;

namespace tessaro_window {

// The X display as a person at it sees it: the windows the window manager lists, the screen's
// pixels, and the pointer moved and clicked through the XTest extension.
class XDesktop {
 public:
  // Connects to the display DISPLAY names; IsOpen tells whether that worked.
  XDesktop();

  bool IsOpen() const { return m_display != nullptr; }
  Size ScreenSize() const;

  // The first managed top-level window whose title contains the text; 0 when none does.
  unsigned long FindWindow(std::string_view title) const;
  // The window's inside on the screen; nothing when the window is gone.
  std::optional<Rect> InsideOf(unsigned long window) const;
  // The screen's pixels inside the rectangle (black off the screen); nothing when the display
  // is not TrueColor of depth 24 or 32.
  std::optional<RgbPicture> Capture(const Rect& rect) const;

  // Asks the window manager to put the window's frame at this point, as a pager does.
  void MoveWindow(unsigned long window, Point frameTopLeft) const;

  // A real click of the primary button at the point, after which the pointer rests at the
  // screen's lower right corner, away from the game and the window's buttons.
  bool Click(Point at) const;

 private:
  struct Closer {
    void operator()(_XDisplay* display) const;
  };
  std::unique_ptr<_XDisplay, Closer> m_display;
};

}  // namespace tessaro_window
