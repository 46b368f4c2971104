#pragma once

#include <windows.h>

// Makes a window the foreground window the way the system lets a background process do it:
// only a process that received the last input event, or whose input is attached to the
// foreground thread, may change the foreground. A minimised window is never restored for it.
// True when the window is the foreground window afterwards.
bool BringToForeground(HWND window);
