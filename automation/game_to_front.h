#pragma once

#include "platform/types.h"
#include "platform/window_queries.h"

// Raises and activates the game window before the system acts on it, so that the clicks land
// on the game and not on a window covering it. A window that is gone is left alone, and so is a
// minimised one: minimising the game is how a user stops automatic play, and activating it
// would restore it on desktops whose window managers do so.
inline void BringGameToFront(WindowQueries& windows, WindowHandle game) {
  if (!windows.IsWindow(game) || windows.IsIconic(game)) return;
  windows.BringWindowToTop(game);
  windows.SetForegroundWindow(game);
}
