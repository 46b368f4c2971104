#pragma once

#include <cstdint>
#include <span>

#include "game/layout.h"

namespace glimfield {

// Colours as 0x00RRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int red, int green, int blue) {
  return static_cast<Rgb>((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
}

// Mixes two colours: amount 0 gives a, 256 gives b.
constexpr Rgb Blend(Rgb a, Rgb b, int amount) {
  const auto channel = [&](int shift) {
    const int from = static_cast<int>(a >> shift & 0xFF);
    const int to = static_cast<int>(b >> shift & 0xFF);
    return from + (to - from) * amount / 256;
  };
  return MakeRgb(channel(16), channel(8), channel(0));
}

// A view of the game area's pixels that clips every write to the area.
class Canvas {
 public:
  explicit Canvas(std::span<std::uint32_t> pixels) : m_pixels(pixels) {}

  void Set(int x, int y, Rgb colour) {
    if (x >= 0 && x < kAreaWidth && y >= 0 && y < kAreaHeight) m_pixels[Index(x, y)] = colour;
  }
  Rgb Get(int x, int y) const {
    if (x < 0 || x >= kAreaWidth || y < 0 || y >= kAreaHeight) return 0;
    return m_pixels[Index(x, y)];
  }
  void Fill(const Box& box, Rgb colour) {
    Paint(box, [colour](int, int) { return colour; });
  }
  // Fills the box with colourAt(x, y), x and y relative to the box's top-left.
  template <typename ColourAt>
  void Paint(const Box& box, ColourAt colourAt) {
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) Set(x, y, colourAt(x - box.left, y - box.top));
    }
  }
  // A one-pixel outline just inside the box.
  void Outline(const Box& box, Rgb colour) {
    Fill({box.left, box.top, box.right, box.top + 1}, colour);
    Fill({box.left, box.bottom - 1, box.right, box.bottom}, colour);
    Fill({box.left, box.top, box.left + 1, box.bottom}, colour);
    Fill({box.right - 1, box.top, box.right, box.bottom}, colour);
  }

 private:
  static std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(y) * kAreaWidth + static_cast<std::size_t>(x);
  }
  std::span<std::uint32_t> m_pixels;
};

}  // namespace glimfield
