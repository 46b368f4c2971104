#include "platform/x11/wayland_session.h"

#include <cstdlib>

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

bool IsWaylandSession(std::string_view waylandDisplay, std::string_view sessionType) {
  return !waylandDisplay.empty() || sessionType == "wayland";
}

bool IsWaylandSessionFromEnvironment() {
  return IsWaylandSession(Variable("WAYLAND_DISPLAY"), Variable("XDG_SESSION_TYPE"));
}
