#pragma once

#include <optional>

#include "tests/browser/x_display.h"
#include "tools/tessaro_window/window_reading.h"

namespace browser_test {

// A picture of the screen: 0x00RRGGBB values, top row first.
using ScreenImage = tessaro_window::RgbPicture;

// The whole screen read with XGetImage; nothing unless the display is TrueColor of depth 24 or
// 32. Where the root window cannot be read (rootless XWayland), the screen is put together
// from the top-level windows themselves, bottom first.
std::optional<ScreenImage> CaptureScreen(const XDisplay& display);

}  // namespace browser_test
