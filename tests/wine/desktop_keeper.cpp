// wine-desktop-keeper: holds one hidden window for as long as it runs. Wine starts a process
// of its own for the desktop when a program first opens a window and ends it a while after
// the last window went; that process inherits the output of the program that started it, so
// ctest, which waits for a test's output to close, would wait for it after every case.
// scripts/test-wine starts this first, with its output in a file, and waits for its "ready",
// so the desktop's process is started once, from here, and lasts for the whole run.

#include <windows.h>

#include <cstdio>

int main() {
  const HWND window = ::CreateWindowExW(0, L"STATIC", L"desktop keeper", WS_POPUP, 0, 0, 1, 1,
                                        nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!window) return 1;
  std::puts("ready");
  std::fflush(stdout);
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
  return 0;
}
