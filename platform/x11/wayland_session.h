#pragma once

#include <string_view>

// Whether the desktop is a Wayland session, as its environment says: WAYLAND_DISPLAY names a
// compositor's socket, or XDG_SESSION_TYPE is "wayland". X11 programs run there through
// XWayland and see only the windows of other X11 programs.
bool IsWaylandSession(std::string_view waylandDisplay, std::string_view sessionType);

// The same for this process's environment (unset variables read as empty).
bool IsWaylandSessionFromEnvironment();
