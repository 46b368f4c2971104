#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "platform/x11/x11_atoms.h"

// What the running window manager says about the desktop, and the requests made to it, through
// the root window's EWMH properties and client messages. Used within a session.
class X11WindowManager {
 public:
  X11WindowManager(Display* display, const X11Atoms& atoms, Window root)
      : m_display(display), m_atoms(atoms), m_root(root) {}

  // An EWMH window manager runs: _NET_SUPPORTING_WM_CHECK names a live window.
  bool IsRunning() const;
  // The client windows, bottom first (_NET_CLIENT_LIST_STACKING); nothing when the manager
  // keeps no such list.
  std::optional<std::vector<Window>> ClientsBottomFirst() const;
  // _NET_ACTIVE_WINDOW: the window, 0 for none; nothing when the manager does not say.
  std::optional<Window> ActiveWindow() const;

  // Requests, when the manager announces that it handles them (_NET_SUPPORTED); false when it
  // does not, and the caller acts on the window itself.
  bool RequestActivation(Window window) const;
  bool RequestRaise(Window window) const;

 private:
  bool Supports(Atom request) const;
  void SendToRoot(Window window, Atom messageType, long first, long second, long third) const;

  Display* m_display;
  const X11Atoms& m_atoms;
  Window m_root;
};
