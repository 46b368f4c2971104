#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "tests/browser/x_capture.h"
#include "tests/browser/x_display.h"

// Finding the game area that a browser draws at a display scale: each of the page's pixels is
// enlarged to scale x scale screen pixels without smoothing (the canvas is pixelated), and where
// the scale is not whole a browser decides which page pixel a screen pixel straddling two of
// them shows.

namespace browser_test {

// The area's size on the screen at this scale.
Size ScaledAreaSize(double scale);

// The top-left corner of the area on the screen, when the whole area lies inside `within` and
// shows `expected` (the game's own rendering, 0x00RRGGBB, kAreaWidth x kAreaHeight) enlarged by
// the scale; nothing when no place does. Every page pixel is looked at once, at the screen pixel
// under its centre, which shows that page pixel or, by rounding, one next to it. Where the
// scale gives a page pixel more than one screen pixel the corner is exact only while something
// other than the area's edge surrounds it (the page's background does).
std::optional<Point> FindScaledArea(const ScreenImage& screen, Rect within, double scale,
                                    const std::vector<std::uint32_t>& expected);

// Captures the screen until the area shows `expected` at the scale inside the window's inside;
// nothing on the timeout.
std::optional<Point> WaitForScaledArea(const XDisplay& display, XWindowId window, double scale,
                                       const std::vector<std::uint32_t>& expected,
                                       std::chrono::milliseconds timeout);

}  // namespace browser_test
