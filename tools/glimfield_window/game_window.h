#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/sim/sim_browser_tab.h"
#include "platform/sim/sim_window_callbacks.h"
#include "tools/glimfield_window/results_file.h"
#include "tools/glimfield_window/tick_clock.h"
#include "tools/glimfield_window/window_options.h"

// A top-level Win32 window that shows Glimfield as a browser shows its page: the browser tab of
// the simulated desktop (toolbar strip, page, game area at the page offset and zoom) painted
// into the client area, driven by the real time and played with the window's mouse messages.
// Ctrl+0 resets the zoom. Every finished game goes to the results file. All on the thread that
// created the window, which must run a message loop; destroying the window posts WM_QUIT.
class GameWindow {
 public:
  // Shows the window; std::runtime_error when it cannot be made.
  explicit GameWindow(const WindowOptions& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The screen point of the game area's top-left (at any zoom).
  POINT GameOrigin() const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void Mouse(SimMouseEvent::Kind kind, SimButton button, WPARAM wParam, LPARAM lParam);
  void PointerLeft();
  void Key(WPARAM key, bool down);
  void Changed();

  TickClock m_clock;
  SimBrowserTab m_tab;
  POINT m_pageOffset;
  ResultsFile m_results;
  std::vector<std::uint32_t> m_pixels;  // the part being painted, reused from paint to paint
  bool m_trackingLeave = false;         // WM_MOUSELEAVE is asked for
  HWND m_window = nullptr;              // owned: destroyed with this object
};
