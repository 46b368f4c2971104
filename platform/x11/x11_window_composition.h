#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <span>

#include "platform/types.h"
#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_window_reader.h"

// Reading the screen from the windows themselves, for X servers whose root window holds none
// of their windows' pixels. Rootless XWayland keeps each top-level window in a picture of its
// own and hands those to the Wayland compositor, which draws the screen: XGetImage on the root
// window fails there (and MIT-SHM reads it black), while each window reads well.

// Whether the root window's pixels can be read: a one-pixel XGetImage of it succeeds. Within a
// session; the trap is left checked.
bool RootWindowIsReadable(Display* display, Window root, X11ErrorTrap& trap);

// Draws the part of the screen (on the screen, not empty) as a compositor draws it: black,
// then the root's viewable children bottom first, each read with XGetImage and copied over
// what lies below; a window with an alpha channel (32 bits deep, as XWayland's window frames
// with their shadows are) is blended with its premultiplied alpha. The result lands in the
// capture's pixels as CopyImageBottomUp puts an image there: the part starts at `at` of a
// capture captureSize large. A window that goes away meanwhile is left out. Within a session;
// false when the root's children cannot be listed.
bool ComposeFromWindows(Display* display, const X11WindowReader& reader, X11ErrorTrap& trap,
                        const Rect& part, Point at, Size captureSize, std::span<std::byte> bits);
