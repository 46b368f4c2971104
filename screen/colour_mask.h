#pragma once

#include <cstdint>
#include <vector>

// A one-bit picture: the mask of transparent drawing, one bit per pixel of a picture, set where
// the picture shows its key colour.
struct ColourMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;  // width * height of them, top row first; 1 or 0

  bool IsSet(int x, int y) const {
    return bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] != 0;
  }
};
