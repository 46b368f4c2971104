#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/browser/x_display.h"

namespace browser_test {

// A picture of the screen: 0x00RRGGBB values, top row first.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The whole screen read with XGetImage; nothing unless the display is TrueColor of depth 24 or
// 32.
std::optional<ScreenImage> CaptureScreen(const XDisplay& display);

}  // namespace browser_test
