#pragma once

#include <windows.h>

// Registers a window class of this program, once: true when it is registered now or already
// was.
bool RegisterWindowClassOnce(const WNDCLASSEXW& windowClass);

// The object a window of this program belongs to: the parameter given to CreateWindowExW,
// kept in the window's user data from WM_NCCREATE on. Null for the few messages before that.
template <typename Object>
Object* WindowObject(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<Object*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    return object;
  }
  return reinterpret_cast<Object*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Lets the window go from its object: no message after this reaches the object.
inline void ForgetWindowObject(HWND window) { ::SetWindowLongPtrW(window, GWLP_USERDATA, 0); }
