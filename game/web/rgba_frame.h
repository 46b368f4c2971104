#pragma once

#include <cstdint>
#include <span>

// The page's canvas takes RGBA bytes, the renderer gives 0x00RRGGBB values: this turns one into
// the other, four bytes per pixel, alpha always opaque.

namespace glimfield::web {

inline constexpr int kBytesPerRgbaPixel = 4;

// rgba holds kBytesPerRgbaPixel bytes for each pixel.
void ToRgba(std::span<const std::uint32_t> pixels, std::span<std::uint8_t> rgba);

}  // namespace glimfield::web
