#include "platform/win32/win32_platform.h"

#include <windows.h>

#include "platform/win32/win32_capture.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_window_queries.h"

namespace {

// The same awareness tessaro.exe's manifest declares, each monitor's DPI (per-monitor v2), for
// the programs that carry no manifest. A process whose awareness is already set (by the
// manifest) keeps it. Before Windows 10 (1703) the call is missing and the system's DPI serves.
void DeclareDpiAwareness() {
  using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
  if (setContext != nullptr) {
    setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  } else {
    ::SetProcessDPIAware();
  }
}

}  // namespace

Win32Platform::Win32Platform()
    : m_windows(std::make_unique<Win32WindowQueries>()),
      m_input(std::make_unique<Win32Input>()),
      m_clock(std::make_unique<Win32Clock>()),
      m_capture(std::make_unique<Win32Capture>()) {
  DeclareDpiAwareness();
}

Win32Platform::~Win32Platform() = default;

Platform Win32Platform::GetPlatform() { return {*m_windows, *m_input, *m_capture, *m_clock}; }
