#include "platform/win32/win32_window_queries.h"

#include <windows.h>

#include <array>

#include "platform/win32/win32_foreground.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_text.h"

namespace {

constexpr int kUnscaledDpi = 96;

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(ToHandle(window));
  return TRUE;
}

// Class names are at most 256 characters; titles are read at their own length.
constexpr int kLongestClassName = 257;

}  // namespace

std::vector<WindowHandle> Win32WindowQueries::EnumWindows() const {
  std::vector<WindowHandle> windows;
  ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<WindowHandle> Win32WindowQueries::EnumChildWindows(WindowHandle parent) const {
  std::vector<WindowHandle> windows;
  if (!::IsWindow(ToHwnd(parent))) return windows;
  ::EnumChildWindows(ToHwnd(parent), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool Win32WindowQueries::IsWindow(WindowHandle window) const {
  return window != kNoWindow && ::IsWindow(ToHwnd(window));
}

bool Win32WindowQueries::IsWindowVisible(WindowHandle window) const {
  return ::IsWindowVisible(ToHwnd(window));
}

bool Win32WindowQueries::IsIconic(WindowHandle window) const {
  return IsWindow(window) && ::IsIconic(ToHwnd(window));
}

std::string Win32WindowQueries::GetWindowTextA(WindowHandle window) const {
  if (!IsWindow(window)) return {};
  std::wstring title(static_cast<std::size_t>(::GetWindowTextLengthW(ToHwnd(window))) + 1, L'\0');
  const int length = ::GetWindowTextW(ToHwnd(window), title.data(), static_cast<int>(title.size()));
  title.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  return Utf8FromWide(title);
}

std::string Win32WindowQueries::GetClassNameA(WindowHandle window) const {
  std::array<wchar_t, kLongestClassName> name{};
  const int length = ::GetClassNameW(ToHwnd(window), name.data(), kLongestClassName);
  return Utf8FromWide({name.data(), static_cast<std::size_t>(length > 0 ? length : 0)});
}

bool Win32WindowQueries::GetWindowRect(WindowHandle window, Rect& rect) const {
  RECT outer{};
  if (!IsWindow(window) || !::GetWindowRect(ToHwnd(window), &outer)) return false;
  rect = {outer.left, outer.top, outer.right, outer.bottom};
  return true;
}

WindowHandle Win32WindowQueries::GetDesktopWindow() const { return ToHandle(::GetDesktopWindow()); }

// GetParent itself answers the owner only for pop-up windows; a child's parent and any
// top-level window's owner are asked for separately.
WindowHandle Win32WindowQueries::GetParent(WindowHandle window) const {
  if (!IsWindow(window)) return kNoWindow;
  const HWND hwnd = ToHwnd(window);
  const bool child = (::GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) != 0;
  return ToHandle(child ? ::GetAncestor(hwnd, GA_PARENT) : ::GetWindow(hwnd, GW_OWNER));
}

WindowHandle Win32WindowQueries::WindowFromPoint(Point point) const {
  const HWND window = ::WindowFromPoint(POINT{point.x, point.y});
  return window ? ToHandle(window) : GetDesktopWindow();
}

WindowHandle Win32WindowQueries::GetForegroundWindow() const {
  return ToHandle(::GetForegroundWindow());
}

int Win32WindowQueries::GetDpiForWindow(WindowHandle window) const {
  // GetDpiForWindow came with Windows 10 (1607): looked up, so that older systems start, where
  // the screen's own DPI serves, which is what a system-aware program sees everywhere.
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (dpiForWindow != nullptr && IsWindow(window)) {
    const UINT dpi = dpiForWindow(ToHwnd(window));
    if (dpi > 0) return static_cast<int>(dpi);
  }
  const HDC screen = ::GetDC(nullptr);
  const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kUnscaledDpi;
}

bool Win32WindowQueries::BringWindowToTop(WindowHandle window) {
  return IsWindow(window) && ::BringWindowToTop(ToHwnd(window));
}

bool Win32WindowQueries::SetForegroundWindow(WindowHandle window) {
  return IsWindow(window) && BringToForeground(ToHwnd(window));
}
