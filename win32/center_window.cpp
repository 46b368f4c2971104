#include "win32/center_window.h"

#include <algorithm>

namespace {

RECT WorkArea(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

// The start of a span of this length centred on center, moved inside [low, high) as far as it
// fits.
LONG Centred(LONG center, LONG length, LONG low, LONG high) {
  const LONG start = center - length / 2;
  return std::max(low, std::min(start, high - length));
}

}  // namespace

void CenterOverOwner(HWND window) {
  const HWND owner = ::GetWindow(window, GW_OWNER);
  const RECT work = WorkArea(owner != nullptr ? owner : window);
  RECT around = work;
  if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
    ::GetWindowRect(owner, &around);
  }
  RECT rect{};
  ::GetWindowRect(window, &rect);
  const LONG width = rect.right - rect.left;
  const LONG height = rect.bottom - rect.top;
  const LONG left = Centred((around.left + around.right) / 2, width, work.left, work.right);
  const LONG top = Centred((around.top + around.bottom) / 2, height, work.top, work.bottom);
  ::SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
