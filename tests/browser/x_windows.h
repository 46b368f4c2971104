#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"
#include "tests/browser/x_display.h"

// The few window-manager queries the browser tests need, through EWMH.

namespace browser_test {

// Whether an EWMH window manager runs (_NET_SUPPORTING_WM_CHECK on the root window).
bool HasWindowManager(const XDisplay& display);

// The first managed top-level window (_NET_CLIENT_LIST, else the windows with WM_STATE) whose
// title contains the text.
std::optional<XWindowId> FindWindowByTitle(const XDisplay& display, std::string_view text);

// The window the window manager reports active (_NET_ACTIVE_WINDOW), or 0.
XWindowId ActiveWindow(const XDisplay& display);

// Asks the window manager to activate the window (a _NET_ACTIVE_WINDOW client message).
void RequestActivation(const XDisplay& display, XWindowId window);

// The window's inside on the screen, without the window manager's frame; nothing when the
// window is gone.
std::optional<Rect> ClientRectOnScreen(const XDisplay& display, XWindowId window);

// The window with the window manager's frame around it, on the screen (_NET_FRAME_EXTENTS);
// nothing when the window is gone.
std::optional<Rect> FrameRectOnScreen(const XDisplay& display, XWindowId window);

// Asks for the window's frame to go to this point of the screen, as a user moving it does.
void MoveWindowTo(const XDisplay& display, XWindowId window, int x, int y);

// Minimises the window through the window manager (ICCCM's iconify request).
void MinimiseWindow(const XDisplay& display, XWindowId window);

// Whether the window manager shows the window as minimised (_NET_WM_STATE_HIDDEN).
bool IsMinimised(const XDisplay& display, XWindowId window);

// Asks the window manager to close the window as its close box does (_NET_CLOSE_WINDOW): the
// program gets WM_DELETE_WINDOW.
void RequestClose(const XDisplay& display, XWindowId window);

}  // namespace browser_test
