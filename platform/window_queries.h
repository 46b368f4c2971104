#pragma once

#include "platform/types.h"

// Questions about the desktop's windows.
class WindowQueries {
 public:
  virtual ~WindowQueries() = default;

  // The window's outer rectangle in screen coordinates; false, with rect untouched, when the
  // handle names no window.
  virtual bool GetWindowRect(WindowHandle window, Rect& rect) const = 0;
};
