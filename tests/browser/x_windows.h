#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/browser/x_display.h"

// The few window-manager queries the browser tests need, through EWMH.

namespace browser_test {

// Whether an EWMH window manager runs (_NET_SUPPORTING_WM_CHECK on the root window).
bool HasWindowManager(const XDisplay& display);

// The first managed top-level window (_NET_CLIENT_LIST) whose title contains the text.
std::optional<XWindowId> FindWindowByTitle(const XDisplay& display, std::string_view text);

// The window the window manager reports active (_NET_ACTIVE_WINDOW), or 0.
XWindowId ActiveWindow(const XDisplay& display);

// Asks the window manager to activate the window (a _NET_ACTIVE_WINDOW client message).
void RequestActivation(const XDisplay& display, XWindowId window);

}  // namespace browser_test
