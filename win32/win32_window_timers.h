#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "app/window_timers.h"

// The main window's timers as the window's own: SetTimer on the window, each WM_TIMER handed
// to the tick function on the window's thread. Timers end with the window.
class Win32WindowTimers : public WindowTimers {
 public:
  using Tick = std::function<void(int id)>;

  explicit Win32WindowTimers(Tick tick) : m_tick(std::move(tick)) {}

  // The window the timers belong to; none run before it is set.
  void SetWindow(HWND window) { m_window = window; }
  void SetTimer(int id, std::uint32_t milliseconds) override;
  void KillTimer(int id) override;
  // The window's WM_TIMER.
  void OnTimer(int id) const { m_tick(id); }

 private:
  Tick m_tick;
  HWND m_window = nullptr;
};
