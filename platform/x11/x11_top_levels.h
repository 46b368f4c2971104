#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/x11/x11_window_manager.h"
#include "platform/x11/x11_window_reader.h"

// The top-level windows, topmost first: the window manager's stacking list of client windows
// when it keeps one, else the root's children in their stacking order, each replaced by the
// client window inside it where a window manager framed one. Windows of the types X11Atoms
// excludes are left out. Used within a session.
std::vector<Window> TopLevelsTopmostFirst(const X11WindowReader& reader,
                                          const X11WindowManager& manager);
