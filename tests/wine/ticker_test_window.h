#pragma once

#include <windows.h>

#include <functional>

// The program's main window as its dialog template makes it (resource 103), with the ticker's
// placeholder (control 1038) laid where the window lays it: 83 x 14 pixels at 85 and 19 pixels
// from the client area's right and bottom edges. Clicks on Show Hint are counted, so that a
// test can tell that the window still answers.
class TickerTestWindow {
 public:
  TickerTestWindow();
  ~TickerTestWindow();
  TickerTestWindow(const TickerTestWindow&) = delete;
  TickerTestWindow& operator=(const TickerTestWindow&) = delete;

  HWND Hwnd() const { return m_window; }
  HWND Placeholder() const;
  // The placeholder's rectangle in the window's client area.
  RECT PlaceholderRect() const;
  // Clicks Show Hint and sees the click arrive.
  bool StillWorks();
  void Destroy();

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_window = nullptr;
  int m_clicks = 0;
};

// Runs the calling thread's window messages for the time given.
void PumpFor(DWORD milliseconds);

// The colour (0x00BBGGRR) the screen shows at a client point of the window.
COLORREF ScreenPixel(HWND window, POINT client);
// How many child windows of the class the window has, at any depth.
int ChildWindowsOfClass(HWND parent, const wchar_t* className);
// Keeps a picture of the window as it shows on the screen, as name.bmp in the folder
// TESSARO_SHOTS_DIR names; nothing when it is unset.
void SaveWindowShot(HWND window, const char* name);
