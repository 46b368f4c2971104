#pragma once

#include <cstddef>
#include <span>

#include "platform/types.h"

// Reading the screen's pixels.
class Capture {
 public:
  virtual ~Capture() = default;

  // Fills bits with the screen contents of rect (screen coordinates, right and bottom
  // exclusive, not empty): rect.Width() x rect.Height() pixels of 4 bytes each, in the order
  // blue, green, red, unused, rows bottom-up (the first row in memory is the bottom row). Parts
  // of rect off the screen read black. Reports the display's depth in bits per pixel; the
  // pixels are 32-bit whatever the depth. False when the screen cannot be read.
  virtual bool CaptureScreenRect(const Rect& rect, std::span<std::byte> bits,
                                 int& bitsPerPixel) = 0;
};
