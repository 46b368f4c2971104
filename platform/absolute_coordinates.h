#pragma once

#include <algorithm>
#include <cmath>

// Absolute mouse coordinates map the screen onto 0..65535 (0 is the first pixel, 65535 the
// last). A sender computes trunc(65535.0 / (extent - 1) * pixel); rounding the scaled value
// back lands on that pixel for every screen narrower than 32768 pixels, since truncation loses
// less than (extent - 1) / 65535 of a pixel. Backends use this to deliver absolute moves.
inline int PixelFromAbsolute(int absolute, int screenExtent) {
  const double lastPixel = std::max(screenExtent - 1, 0);
  const double pixel = std::round(static_cast<double>(absolute) * lastPixel / 65535.0);
  return static_cast<int>(std::clamp(pixel, 0.0, lastPixel));
}
