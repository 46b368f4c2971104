// Telling a Wayland session from its environment, as the X11 backend does when it opens the
// display.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/x11/wayland_session.h"

namespace {

struct EnvironmentCase {
  std::string_view waylandDisplay;
  std::string_view sessionType;
  bool wayland;
};

TEST(WaylandSessionDetectionTest, AWaylandSocketOrTheSessionTypeSaysWayland) {
  const EnvironmentCase cases[] = {
      {"", "", false},         {"", "x11", false},
      {"", "tty", false},      {"", "Wayland", false},  // the session type is lower case
      {"wayland-0", "", true}, {"wayland-0", "x11", true},
      {"", "wayland", true},   {"/run/user/1000/wayland-1", "wayland", true},
  };
  for (const EnvironmentCase& c : cases) {
    EXPECT_EQ(IsWaylandSession(c.waylandDisplay, c.sessionType), c.wayland)
        << "WAYLAND_DISPLAY=" << c.waylandDisplay << " XDG_SESSION_TYPE=" << c.sessionType;
  }
}

}  // namespace
