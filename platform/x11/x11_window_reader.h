#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "platform/types.h"
#include "platform/x11/x11_atoms.h"
#include "platform/x11/x11_frame_extents.h"

// A window's place in the tree: its parent and its children, bottom child first.
struct X11TreeLinks {
  Window parent = 0;
  std::vector<Window> children{};
};

// Answers about single windows of one display. A window that has gone, or never was, answers
// as missing: nothing, false, 0. Used within a session of the connection.
//
// With a reparenting window manager an application's window sits inside a frame that the
// manager made; the application's window is the "client" and carries WM_STATE. The backend
// hands out client windows as the top-level windows, never the frames.
class X11WindowReader {
 public:
  X11WindowReader(Display* display, const X11Atoms& atoms, Window root)
      : m_display(display), m_atoms(atoms), m_root(root) {}

  Window Root() const { return m_root; }
  bool Exists(Window window) const { return Attributes(window).has_value(); }
  std::optional<XWindowAttributes> Attributes(Window window) const;
  std::optional<X11TreeLinks> Links(Window window) const;

  // Managed by a window manager: the window carries WM_STATE.
  bool IsManaged(Window window) const;
  // A top-level window: a managed client window, or any child of the root.
  bool IsTopLevel(Window window, Window parent) const;
  // The top-level window that holds the window, the window itself when it is one; 0 for the
  // root and for a window that has gone.
  Window TopLevelOf(Window window) const;
  // The managed client window inside a window manager's frame, searched breadth first; 0 when
  // there is none.
  Window ClientInside(Window frame) const;
  // The child of the root that holds the window (a managed client's frame), the window itself
  // when it is one; 0 for the root and for a window that has gone.
  Window FrameOf(Window window) const;
  // The window a top-level window is transient for (its owner); 0 when it has none.
  Window Owner(Window window) const;

  // Minimised: _NET_WM_STATE_HIDDEN, or WM_STATE iconic.
  bool IsIconic(Window window) const;
  // Mapped, with every ancestor up to its top-level window mapped; a minimised top-level
  // window counts as shown, as a minimised window is still a visible one.
  bool IsShown(Window window) const;
  // Of a type that is never an application's main window (see X11Atoms).
  bool HasExcludedType(Window window) const;

  // The rectangle including the window's border, and for a managed client window the frame
  // around it (_NET_FRAME_EXTENTS, else the frame window that holds it), in root coordinates.
  // The extents come from those kept between calls.
  std::optional<Rect> OuterRect(Window window, X11FrameExtents& frameExtents) const;

 private:
  // The window's own rectangle, border included, in root coordinates.
  std::optional<Rect> BorderRect(Window window) const;
  std::optional<Point> RootOrigin(Window window) const;

  Display* m_display;
  const X11Atoms& m_atoms;
  Window m_root;
};
