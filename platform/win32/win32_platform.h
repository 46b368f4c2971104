#pragma once

#include <memory>

#include "platform/platform.h"

class Win32Capture;
class Win32Clock;
class Win32Input;
class Win32WindowQueries;

// The platform on the Windows desktop. This header pulls in no Windows headers, so that the
// core's names (DrawText, MulDiv, ...) never meet the system's macros.
class Win32Platform {
 public:
  // Declares the process aware of each monitor's DPI first, so that window rectangles, the
  // pointer and captures all speak physical pixels.
  Win32Platform();
  ~Win32Platform();
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // Valid while this object lives.
  Platform GetPlatform();

 private:
  std::unique_ptr<Win32WindowQueries> m_windows;
  std::unique_ptr<Win32Input> m_input;
  std::unique_ptr<Win32Clock> m_clock;
  std::unique_ptr<Win32Capture> m_capture;
};
