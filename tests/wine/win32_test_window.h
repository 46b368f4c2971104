#pragma once

#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/types.h"

// What a test window is made as.
struct TestWindowParams {
  std::wstring className = L"TessaroTestWindow";
  std::wstring title = L"Test window";
  Rect rect{100, 100, 500, 400};
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  HWND owner = nullptr;  // the owner of a top-level window, or the parent of a WS_CHILD one
};

// A mouse button going down in the window, in client coordinates.
struct ButtonDown {
  UINT message;  // WM_LBUTTONDOWN or WM_RBUTTONDOWN
  Point client;
};

// A real Win32 window on a thread of its own, with its own message loop, made visible before
// the constructor returns and destroyed by the destructor. It paints its client area with
// TestPattern and records the mouse buttons and keys it receives.
class Win32TestWindow {
 public:
  explicit Win32TestWindow(TestWindowParams params);
  ~Win32TestWindow();
  Win32TestWindow(const Win32TestWindow&) = delete;
  Win32TestWindow& operator=(const Win32TestWindow&) = delete;

  HWND Hwnd() const { return m_hwnd; }
  WindowHandle Handle() const;
  Point ClientOrigin() const;

  std::vector<ButtonDown> ButtonsDown() const;
  std::vector<UINT> KeysDown() const;

  // The colour (0x00RRGGBB) the window paints at a client point.
  static std::uint32_t TestPattern(Point client);

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Run(TestWindowParams params);
  void Paint(HWND hwnd);
  void Record(UINT message, LPARAM lParam, WPARAM wParam);

  mutable std::mutex m_mutex;
  std::condition_variable m_created;
  HWND m_hwnd = nullptr;
  bool m_ready = false;
  std::vector<ButtonDown> m_buttons;
  std::vector<UINT> m_keys;
  std::thread m_thread;
};

// Runs the window messages of the calling thread's own windows, if any, for the given time.
void PumpMessagesFor(DWORD milliseconds);
