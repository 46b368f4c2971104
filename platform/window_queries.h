#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

// The desktop's windows: the questions the logic asks about them and the two requests it makes
// (raising and activating the game window). Every query on a handle that names no window
// answers as for a window that is not there: false, an empty text, kNoWindow.
class WindowQueries {
 public:
  virtual ~WindowQueries() = default;

  // Top-level windows, topmost first.
  virtual std::vector<WindowHandle> EnumWindows() const = 0;
  // Every descendant of parent, at all levels, parents before their children.
  virtual std::vector<WindowHandle> EnumChildWindows(WindowHandle parent) const = 0;

  virtual bool IsWindow(WindowHandle window) const = 0;
  virtual bool IsWindowVisible(WindowHandle window) const = 0;
  // Minimised.
  virtual bool IsIconic(WindowHandle window) const = 0;
  // The window's title, as UTF-8.
  virtual std::string GetWindowTextA(WindowHandle window) const = 0;
  virtual std::string GetClassNameA(WindowHandle window) const = 0;
  // The window's outer rectangle in screen coordinates; false, with rect untouched, when the
  // handle names no window.
  virtual bool GetWindowRect(WindowHandle window, Rect& rect) const = 0;

  // The root of all windows; never a top-level window itself.
  virtual WindowHandle GetDesktopWindow() const = 0;
  // The parent of a child window, or the owner of an owned top-level window; kNoWindow for an
  // unowned top-level window.
  virtual WindowHandle GetParent(WindowHandle window) const = 0;
  // The deepest visible window whose rectangle holds the point; the desktop window where no
  // other window is.
  virtual WindowHandle WindowFromPoint(Point point) const = 0;
  // The window that receives keyboard input.
  virtual WindowHandle GetForegroundWindow() const = 0;
  // The dots per inch the window's contents are drawn at: 96 on an unscaled display, 144 at a
  // display scale of 150 %. What the desktop says, which a program may still override.
  virtual int GetDpiForWindow(WindowHandle window) const = 0;

  // Puts the window at the top of the Z-order.
  virtual bool BringWindowToTop(WindowHandle window) = 0;
  // Makes the window the foreground window (and raises it).
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
};
