#pragma once

#include <X11/Xlib.h>

#include <mutex>

// Catches the errors the X server reports for one display while the object lives, instead of
// Xlib's default handler, which ends the program. Windows come and go at any moment, so every
// request about a window may fail; the trap turns such a failure into an answer.
//
// Xlib keeps one error handler per process, so only one trap is installed at a time: a
// process-wide lock serialises them. Errors of other displays go on to the handler that was
// installed before.
class X11ErrorTrap {
 public:
  explicit X11ErrorTrap(Display* display);
  // Waits for the requests still in flight, so that their errors land here, then puts the
  // previous handler back. When the last request sent has had its reply, none is in flight and
  // there is nothing to wait for: calls whose requests all get replies cost no extra trip.
  ~X11ErrorTrap();
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

  // Waits until the server has handled every request sent so far (at once when the last one
  // has had its reply); true when none of them failed since the trap was set or since the
  // last call.
  bool SyncAndCheck();

 private:
  std::unique_lock<std::mutex> m_lock;
  Display* m_display;
  XErrorHandler m_previous;
};
