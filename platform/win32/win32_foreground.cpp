#include "platform/win32/win32_foreground.h"

namespace {

bool IsForeground(HWND window) { return ::GetForegroundWindow() == window; }

// Joins this thread's input to the foreground window's thread while raising the window, so
// that the system treats the request as coming from the foreground.
bool ForegroundThroughAttachedInput(HWND window) {
  const DWORD ownThread = ::GetCurrentThreadId();
  const DWORD foregroundThread = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
  const bool attached = foregroundThread != 0 && foregroundThread != ownThread &&
                        ::AttachThreadInput(ownThread, foregroundThread, TRUE);
  ::BringWindowToTop(window);
  ::SetForegroundWindow(window);
  if (attached) ::AttachThreadInput(ownThread, foregroundThread, FALSE);
  return IsForeground(window);
}

// A pointer move by nothing makes this process the one that received the last input event,
// which may then set the foreground; it changes nothing the user sees.
void BecomeLastInputReceiver() {
  INPUT nothing{};
  nothing.type = INPUT_MOUSE;
  nothing.mi.dwFlags = MOUSEEVENTF_MOVE;
  ::SendInput(1, &nothing, sizeof(INPUT));
}

}  // namespace

bool BringToForeground(HWND window) {
  if (::IsIconic(window)) return false;
  // Raised first: a desktop that keeps the foreground where it is still shows the window.
  ::BringWindowToTop(window);
  if (IsForeground(window)) return true;
  if (::SetForegroundWindow(window) && IsForeground(window)) return true;
  if (ForegroundThroughAttachedInput(window)) return true;
  BecomeLastInputReceiver();
  return ::SetForegroundWindow(window) && IsForeground(window);
}
