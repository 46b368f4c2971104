#pragma once

#include <string>
#include <vector>

#include "platform/window_queries.h"

// The desktop's windows through the Win32 window functions. Handles are HWNDs; every call is
// safe from any thread, as the system's own functions are.
class Win32WindowQueries : public WindowQueries {
 public:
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
};
