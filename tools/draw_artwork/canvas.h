#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The artwork's pixel canvas: straight (not premultiplied) RGBA, top row first, and the few
// exact drawing operations every picture is built from. Nothing here rounds differently from
// one machine to the next: all arithmetic on colours is integer.

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba Opaque(int red, int green, int blue) {
  return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
          static_cast<std::uint8_t>(blue), 255};
}

inline constexpr Rgba kClear{0, 0, 0, 0};
inline constexpr Rgba kPureWhite = Opaque(255, 255, 255);
inline constexpr Rgba kPureBlack = Opaque(0, 0, 0);

// from moved towards to by percent (0..100) of the way, alpha included.
Rgba Mix(Rgba from, Rgba to, int percent);
inline Rgba Lighter(Rgba colour, int percent) { return Mix(colour, kPureWhite, percent); }
inline Rgba Darker(Rgba colour, int percent) { return Mix(colour, kPureBlack, percent); }
// The grey of the colour's brightness (ITU-R BT.601 weights), alpha kept.
Rgba GreyOf(Rgba colour);

// A rectangle of whole pixels: left, top, width and height.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int Right() const { return x + width - 1; }
  int Bottom() const { return y + height - 1; }
  // The box grown by n pixels on every side (shrunk for a negative n).
  Box Grown(int n) const { return {x - n, y - n, width + 2 * n, height + 2 * n}; }
};

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = kClear);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // The pixel at (x, y); transparent outside the canvas.
  Rgba At(int x, int y) const;
  // Sets the pixel; pixels outside the canvas are ignored.
  void Set(int x, int y, Rgba colour);
  // Lays colour over the pixel with coverage out of 255 ("source over").
  void Blend(int x, int y, Rgba colour, int coverage);
  std::span<const Rgba> Pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

void FillBox(Canvas& canvas, const Box& box, Rgba colour);
// Rows shade evenly from top (first row) to bottom (last row).
void FillVerticalGradient(Canvas& canvas, const Box& box, Rgba top, Rgba bottom);
// A one-pixel ring just inside the box: its top and left sides in topLeft, its bottom and right
// sides in bottomRight (the two corners where they meet take bottomRight).
void DrawBevel(Canvas& canvas, const Box& box, Rgba topLeft, Rgba bottomRight);
// Sets the pixels of a box's four corners, each as a staircase of `cut` pixels along both
// edges: cut 1 takes the corner pixel alone, cut 2 also its two neighbours, cut 3 a radius of
// about three.
void CutCorners(Canvas& canvas, const Box& box, int cut, Rgba colour);

// Pixel art written as rows of characters: each character names an ink; '.' and ' ' leave the
// canvas as it is.
struct Ink {
  char key;
  Rgba colour;
};
void DrawPixelMap(Canvas& canvas, int x, int y, std::span<const std::string_view> rows,
                  std::span<const Ink> inks);
// A pixel map as a canvas of its own, transparent where the map leaves pixels alone.
Canvas PixelMapCanvas(std::span<const std::string_view> rows, std::span<const Ink> inks);
