#include "platform/win32/win32_input.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// The primary screen's absolute units back to a pixel, without clamping: a point left of or
// above the primary screen has negative units.
int PixelFromPrimaryUnits(int units, int primaryExtent) {
  return static_cast<int>(std::lround(units * std::max(primaryExtent - 1, 0) / 65535.0));
}

// A pixel of the virtual screen (all monitors, whose origin may be negative) in its absolute
// units, 0..65535 from its first to its last pixel.
LONG VirtualDeskUnits(int pixel, int origin, int extent) {
  if (extent <= 1) return 0;
  return static_cast<LONG>(std::lround((pixel - origin) * 65535.0 / (extent - 1)));
}

MOUSEINPUT MouseInputOf(const InputEvent& event) {
  MOUSEINPUT mouse{};
  // The flags of the interface are the system's own MOUSEEVENTF_ values.
  mouse.dwFlags = event.flags;
  mouse.dx = event.dx;
  mouse.dy = event.dy;
  if ((event.flags & kMouseAbsolute) == 0) return mouse;
  const int x = PixelFromPrimaryUnits(event.dx, ::GetSystemMetrics(SM_CXSCREEN));
  const int y = PixelFromPrimaryUnits(event.dy, ::GetSystemMetrics(SM_CYSCREEN));
  mouse.dwFlags |= MOUSEEVENTF_VIRTUALDESK;
  mouse.dx = VirtualDeskUnits(x, ::GetSystemMetrics(SM_XVIRTUALSCREEN),
                              ::GetSystemMetrics(SM_CXVIRTUALSCREEN));
  mouse.dy = VirtualDeskUnits(y, ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                              ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
  return mouse;
}

KEYBDINPUT KeyInputOf(const InputEvent& event) {
  KEYBDINPUT key{};
  key.wVk = static_cast<WORD>(event.key);
  key.dwFlags = event.keyUp ? KEYEVENTF_KEYUP : 0;
  return key;
}

}  // namespace

bool Win32Input::SendInput(const InputEvent& event) {
  INPUT input{};
  if (event.type == InputEvent::Type::Keyboard) {
    input.type = INPUT_KEYBOARD;
    input.ki = KeyInputOf(event);
  } else {
    input.type = INPUT_MOUSE;
    input.mi = MouseInputOf(event);
  }
  return ::SendInput(1, &input, sizeof(INPUT)) == 1;
}

bool Win32Input::GetAsyncKeyState(VirtualKey key) const {
  return (::GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0;
}

int Win32Input::GetSystemMetrics(SystemMetric metric) const {
  switch (metric) {
    case SystemMetric::ScreenWidth: return ::GetSystemMetrics(SM_CXSCREEN);
    case SystemMetric::ScreenHeight: return ::GetSystemMetrics(SM_CYSCREEN);
    case SystemMetric::SwapButton: return ::GetSystemMetrics(SM_SWAPBUTTON);
  }
  return 0;
}

bool Win32Input::GetCursorPos(Point& point) const {
  POINT position{};
  if (!::GetCursorPos(&position)) return false;
  point = {position.x, position.y};
  return true;
}
