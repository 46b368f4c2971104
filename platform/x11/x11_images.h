#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

// Images and memory Xlib made, released the way Xlib wants.

// An image, destroyed with it.
struct X11ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using X11ImagePtr = std::unique_ptr<XImage, X11ImageDestroyer>;

// Memory Xlib handed out, freed with XFree.
struct XFreer {
  void operator()(void* data) const { XFree(data); }
};
