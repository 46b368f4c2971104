#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

// The frame extents (_NET_FRAME_EXTENTS: left, right, top, bottom) of the window last asked
// about, kept between calls so that asking again costs no trip to the server. While a window
// is kept, the connection watches its properties and its life: a PropertyNotify for the
// extents or a DestroyNotify drops what is kept, and the next call reads it anew. Used within
// a session of the connection.
class X11FrameExtents {
 public:
  explicit X11FrameExtents(Atom netFrameExtents) : m_atom(netFrameExtents) {}

  // The window's extents, empty when it announces none. An event is seen only once the
  // server's answers to later requests have arrived: call it right after a request about the
  // window that waited for a reply, so that no change made before that request goes
  // unnoticed.
  std::vector<unsigned long> Of(Display* display, Window window);

 private:
  // Takes the watched windows' events waiting in the queue; drops what is kept when one says
  // that the kept window's extents changed or that it has gone.
  void TakeWindowEvents(Display* display);
  void Watch(Display* display, Window window);

  Atom m_atom;
  Window m_watched = 0;
  std::optional<std::vector<unsigned long>> m_kept;
};
