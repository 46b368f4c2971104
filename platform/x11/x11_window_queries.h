#pragma once

#include <string>
#include <vector>

#include "platform/window_queries.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_frame_extents.h"

class X11WindowReader;
class X11WindowManager;

// The desktop's windows on an X display. Handles are X window ids; the desktop window is the
// root. Top-level windows are the applications' own (client) windows, never a window
// manager's frames, and their rectangles include the frame. Thread-safe through the
// connection's sessions.
class X11WindowQueries : public WindowQueries {
 public:
  explicit X11WindowQueries(X11Connection& connection) : m_connection(connection) {}

  std::vector<WindowHandle> EnumWindows() const override;
  std::vector<WindowHandle> EnumChildWindows(WindowHandle parent) const override;
  bool IsWindow(WindowHandle window) const override;
  bool IsWindowVisible(WindowHandle window) const override;
  bool IsIconic(WindowHandle window) const override;
  std::string GetWindowTextA(WindowHandle window) const override;
  std::string GetClassNameA(WindowHandle window) const override;
  bool GetWindowRect(WindowHandle window, Rect& rect) const override;
  WindowHandle GetDesktopWindow() const override;
  WindowHandle GetParent(WindowHandle window) const override;
  WindowHandle WindowFromPoint(Point point) const override;
  WindowHandle GetForegroundWindow() const override;
  int GetDpiForWindow(WindowHandle window) const override;
  bool BringWindowToTop(WindowHandle window) override;
  bool SetForegroundWindow(WindowHandle window) override;

 private:
  X11WindowReader Reader() const;
  X11WindowManager Manager() const;
  // Raises the top-level window and gives it the focus, or asks for it to be restored when it
  // is minimised, for a desktop whose manager takes no EWMH requests (or that has none).
  void ActivateWithoutManager(const X11WindowReader& reader, Window topLevel);

  X11Connection& m_connection;
  // Kept between calls, guarded by the connection's sessions.
  mutable X11FrameExtents m_frameExtents{m_connection.Atoms().netFrameExtents};
};
