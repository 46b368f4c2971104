#pragma once

#include <string>

#include "platform/platform.h"

// The status text while no window shows the game. In a Wayland session the program sees only
// X11 windows, so a browser that runs natively on Wayland never shows the game to it: when no
// X11 window there belongs to a browser, the text says that the browser must run on X11.
std::string GameNotFoundText(const Platform& platform);
