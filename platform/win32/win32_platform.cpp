#include "platform/win32/win32_platform.h"

#include <windows.h>

#include "platform/win32/win32_capture.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_window_queries.h"

Win32Platform::Win32Platform()
    : m_windows(std::make_unique<Win32WindowQueries>()),
      m_input(std::make_unique<Win32Input>()),
      m_clock(std::make_unique<Win32Clock>()),
      m_capture(std::make_unique<Win32Capture>()) {
  ::SetProcessDPIAware();
}

Win32Platform::~Win32Platform() = default;

Platform Win32Platform::GetPlatform() { return {*m_windows, *m_input, *m_capture, *m_clock}; }
