#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/types.h"
#include "platform/x11/x11_atoms.h"
#include "platform/x11/x11_error_trap.h"

// One connection to an X display, shared by the backend's parts. Xlib is never used from two
// threads at once: every operation opens a session, which holds the connection's lock for the
// whole exchange with the server and traps the errors the server reports meanwhile.
class X11Connection {
 public:
  // Held by an operation for its whole exchange with the server.
  class Session {
   public:
    explicit Session(X11Connection& connection)
        : m_lock(connection.m_mutex), m_trap(connection.Get()) {}
    X11ErrorTrap& Trap() { return m_trap; }

   private:
    std::unique_lock<std::mutex> m_lock;
    X11ErrorTrap m_trap;
  };

  // The display named, or $DISPLAY's when the name is empty; nullptr, with the reason in
  // error, when it cannot be opened. Prepares Xlib for threads and for a lost connection first
  // (see x11_process_setup.h).
  static std::unique_ptr<X11Connection> Open(const std::string& displayName, std::string& error);

  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  Session Begin() { return Session(*this); }

  Display* Get() const { return m_display.get(); }
  int ScreenNumber() const { return DefaultScreen(Get()); }
  Window Root() const { return RootWindow(Get(), ScreenNumber()); }
  const X11Atoms& Atoms() const { return m_atoms; }
  // The default screen's size now (the root window follows screen resizes); within a session.
  Size ScreenSize() const;

 private:
  struct Closer {
    void operator()(Display* display) const { XCloseDisplay(display); }
  };

  explicit X11Connection(std::unique_ptr<Display, Closer> display);

  std::unique_ptr<Display, Closer> m_display;
  X11Atoms m_atoms;
  std::mutex m_mutex;
};
