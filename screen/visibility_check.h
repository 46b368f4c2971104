#pragma once

#include <atomic>
#include <vector>

#include "platform/platform.h"

// Choosing the game window: the topmost large, visible, ordinary window, skipping the program's
// own window and the shell, tool and overlay windows that may sit above the browser. Once the
// game has been located in it and is really showing at the anchor, the window is remembered
// for as long as it exists, is visible and is not minimised.

// The confirmed game window, process-wide.
extern WindowHandle s_hRememberedWnd;
// The program's own main window, never taken as the game window. The window's thread sets it,
// discovery reads it on any thread.
extern std::atomic<WindowHandle> s_hOwnMainWnd;

// Whether the window may be the game window: visible, not minimised, titled, of no excluded
// class, not a store window, and more than 450 x 400 pixels.
bool IsCandidateWindow(const WindowQueries& windows, WindowHandle window);

// The candidates, topmost first; returns how many there are.
int EnumCandidateWindows(const WindowQueries& windows, std::vector<WindowHandle>& list);

// The outermost ancestor below the desktop, following parents and owners.
WindowHandle GetTopLevelWindow(const WindowQueries& windows, WindowHandle window);

// A point relative to the window's top-left corner, on the screen.
Point WindowToScreen(const WindowQueries& windows, WindowHandle window, Point point);

// Whether the program's own window, shown and above the game window, covers any part of this
// screen rectangle: a look there would read the program's own pixels and click its window.
bool OwnWindowCovers(const WindowQueries& windows, WindowHandle gameWindow, const Rect& area);
