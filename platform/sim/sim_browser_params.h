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

// A browser at the display scale that fills the default 1280 x 1024 screen under a thin
// toolbar, so that the play field and the power-up bar show whole up to 200 % (game row 504 is
// screen row 1016 there). At 100 % the usual window.
inline SimBrowserParams BrowserShowingTheGameAt(int deviceScalePercent) {
  SimBrowserParams params;
  params.deviceScalePercent = deviceScalePercent;
  if (deviceScalePercent != 100) {
    params.rect = {0, 0, 1280, 1024};
    params.toolbarHeight = 8;
    params.pageOffset = {8, 8};
  }
  return params;
}
