#pragma once

#include <cstdint>
#include <string>

#include "game/scene.h"
#include "platform/types.h"

// What a test says about a simulated browser window when it puts one on the desktop.
struct SimBrowserParams {
  std::string className = "Chrome_WidgetWin_1";
  std::string title = "Glimfield - Chromium";
  Rect rect{100, 60, 100 + 800, 60 + 700};  // screen coordinates
  // Where the game area's top-left lies relative to the window's top-left, in window (device)
  // pixels; the zoom and the device scale scale the area around this point.
  Point pageOffset{32, 104};
  // Rows at the window's top, in device pixels, that show the browser's toolbar; it covers the
  // page beneath it.
  int toolbarHeight = 80;
  int zoomPercent = 100;
  // The display's scale the browser draws at (100 to 400); the game area is drawn at the page
  // zoom times this. Ctrl+0 leaves it.
  int deviceScalePercent = 100;
  std::uint32_t seed = 1;
  glimfield::Level level = glimfield::Level::Normal;
};
