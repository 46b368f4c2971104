#pragma once

#include <X11/Xlib.h>

#include <optional>

// A window's geometry as XGetGeometry reports it: the position inside its parent, the inner
// size and the border width; one trip to the server.
struct X11Geometry {
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
};

// Nothing when the server refuses (a window that is gone, under an error trap).
std::optional<X11Geometry> GetGeometry(Display* display, Drawable drawable);
