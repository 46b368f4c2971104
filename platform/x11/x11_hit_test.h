#pragma once

#include <X11/Xlib.h>

#include "platform/types.h"
#include "platform/x11/x11_window_reader.h"

// The deepest viewable InputOutput window whose rectangle (border included) holds the point,
// in root coordinates; the root where no other window is. A point on a window manager's frame
// answers the client window inside it, so that the answer always belongs to a window the
// top-level enumeration lists. Used within a session.
Window WindowAtPoint(const X11WindowReader& reader, Point point);
