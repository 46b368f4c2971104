#pragma once

#include "platform/types.h"

// Where the program's window goes when it covers the play field, so that it never sits on the
// game it reads and clicks: beside the game window, to its right where the work area has room,
// else to its left, else below it; where none of these fits, the corner of the work area
// farthest from the field. Everything is in screen pixels; the window keeps its size. Returns
// the window's new top-left corner.
Point PlaceBesideGame(const Rect& window, const Rect& gameWindow, const Rect& field,
                      const Rect& workArea);
