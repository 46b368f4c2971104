#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/types.h"

// Window handles of the platform interfaces are the system's HWND values themselves.
inline HWND ToHwnd(WindowHandle window) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

inline WindowHandle ToHandle(HWND window) {
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));
}
