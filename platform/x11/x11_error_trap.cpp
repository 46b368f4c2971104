#include "platform/x11/x11_error_trap.h"

namespace {

// Xlib's handler takes no user data, so the installed trap lives here, guarded by the lock.
struct InstalledTrap {
  Display* display = nullptr;
  XErrorHandler previous = nullptr;
  int errors = 0;
};

std::mutex g_trapMutex;
InstalledTrap g_trap;

int RecordError(Display* display, XErrorEvent* error) {
  if (display == g_trap.display) {
    ++g_trap.errors;
    return 0;
  }
  return g_trap.previous != nullptr ? g_trap.previous(display, error) : 0;
}

}  // namespace

X11ErrorTrap::X11ErrorTrap(Display* display)
    : m_lock(g_trapMutex), m_display(display), m_previous(XSetErrorHandler(RecordError)) {
  g_trap = {.display = display, .previous = m_previous, .errors = 0};
}

X11ErrorTrap::~X11ErrorTrap() {
  XSync(m_display, False);
  XSetErrorHandler(m_previous);
  g_trap = {};
}

bool X11ErrorTrap::SyncAndCheck() {
  XSync(m_display, False);
  const bool clean = g_trap.errors == 0;
  g_trap.errors = 0;
  return clean;
}
