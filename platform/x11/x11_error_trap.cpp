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

// Errors arrive in the order of the requests. Once the reply to the last request sent has been
// read, the errors of every earlier request have been read and handled on the way, so waiting
// for the server would learn nothing new; requests that get no reply leave it unanswered.
bool HasUnansweredRequests(Display* display) {
  return LastKnownRequestProcessed(display) != NextRequest(display) - 1;
}

void SyncWhenUnanswered(Display* display) {
  if (HasUnansweredRequests(display)) XSync(display, False);
}

}  // namespace

X11ErrorTrap::X11ErrorTrap(Display* display)
    : m_lock(g_trapMutex), m_display(display), m_previous(XSetErrorHandler(RecordError)) {
  g_trap = {.display = display, .previous = m_previous, .errors = 0};
}

X11ErrorTrap::~X11ErrorTrap() {
  SyncWhenUnanswered(m_display);
  XSetErrorHandler(m_previous);
  g_trap = {};
}

bool X11ErrorTrap::SyncAndCheck() {
  SyncWhenUnanswered(m_display);
  const bool clean = g_trap.errors == 0;
  g_trap.errors = 0;
  return clean;
}
