#include "win32/win32_window_timers.h"

void Win32WindowTimers::SetTimer(int id, std::uint32_t milliseconds) {
  if (m_window != nullptr) ::SetTimer(m_window, static_cast<UINT_PTR>(id), milliseconds, nullptr);
}

void Win32WindowTimers::KillTimer(int id) {
  if (m_window != nullptr) ::KillTimer(m_window, static_cast<UINT_PTR>(id));
}
