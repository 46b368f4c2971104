#include "game/web/rgba_frame.h"

#include <cstddef>

namespace glimfield::web {

namespace {

std::uint8_t Channel(std::uint32_t pixel, int shift) {
  return static_cast<std::uint8_t>(pixel >> shift & 0xFF);
}

}  // namespace

void ToRgba(std::span<const std::uint32_t> pixels, std::span<std::uint8_t> rgba) {
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    std::uint8_t* out = &rgba[i * kBytesPerRgbaPixel];
    out[0] = Channel(pixels[i], 16);
    out[1] = Channel(pixels[i], 8);
    out[2] = Channel(pixels[i], 0);
    out[3] = 0xFF;
  }
}

}  // namespace glimfield::web
