#include "platform/x11/x11_geometry.h"

std::optional<X11Geometry> GetGeometry(Display* display, Drawable drawable) {
  Window root = 0;
  unsigned depth = 0;
  X11Geometry geometry;
  if (XGetGeometry(display, drawable, &root, &geometry.x, &geometry.y, &geometry.width,
                   &geometry.height, &geometry.border, &depth) == 0) {
    return std::nullopt;
  }
  return geometry;
}
