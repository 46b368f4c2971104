#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

// An image Xlib made, destroyed with it.
struct X11ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using X11ImagePtr = std::unique_ptr<XImage, X11ImageDestroyer>;
