#include "tools/draw_artwork/canvas.h"

#include <algorithm>
#include <cassert>

namespace {

std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// a + (b - a) * percent / 100, rounded half away from zero.
int Towards(int a, int b, int percent) {
  const int step = (b - a) * percent;
  return a + (step >= 0 ? (step + 50) / 100 : -((-step + 50) / 100));
}

// a + (b - a) * numerator / denominator, rounded half away from zero.
int Between(int a, int b, int numerator, int denominator) {
  const int step = (b - a) * numerator * 2;
  const int rounded = step >= 0 ? (step + denominator) / (2 * denominator)
                                : -((-step + denominator) / (2 * denominator));
  return a + rounded;
}

}  // namespace

Rgba Mix(Rgba from, Rgba to, int percent) {
  return {Channel(Towards(from.r, to.r, percent)), Channel(Towards(from.g, to.g, percent)),
          Channel(Towards(from.b, to.b, percent)), Channel(Towards(from.a, to.a, percent))};
}

Rgba GreyOf(Rgba colour) {
  const std::uint8_t grey =
      Channel((299 * colour.r + 587 * colour.g + 114 * colour.b + 500) / 1000);
  return {grey, grey, grey, colour.a};
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {
  assert(width > 0 && height > 0);
}

Rgba Canvas::At(int x, int y) const {
  if (!Contains(x, y)) return kClear;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::Set(int x, int y, Rgba colour) {
  if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Canvas::Blend(int x, int y, Rgba colour, int coverage) {
  if (!Contains(x, y) || coverage <= 0) return;
  const Rgba under = At(x, y);
  const int top = colour.a * std::min(coverage, 255);          // 0 .. 255 * 255
  const int rest = under.a * (255 * 255 - top) / (255 * 255);  // of 255
  const int alpha = top / 255 + rest;
  if (alpha == 0) return;
  const auto channel = [&](int over, int below) {
    return Channel((over * top / 255 + below * rest + alpha / 2) / alpha);
  };
  Set(x, y,
      {channel(colour.r, under.r), channel(colour.g, under.g), channel(colour.b, under.b),
       Channel(alpha)});
}

void FillBox(Canvas& canvas, const Box& box, Rgba colour) {
  for (int y = box.y; y <= box.Bottom(); ++y) {
    for (int x = box.x; x <= box.Right(); ++x) canvas.Set(x, y, colour);
  }
}

void FillVerticalGradient(Canvas& canvas, const Box& box, Rgba top, Rgba bottom) {
  const int span = std::max(box.height - 1, 1);
  for (int row = 0; row < box.height; ++row) {
    const Rgba colour{
        Channel(Between(top.r, bottom.r, row, span)), Channel(Between(top.g, bottom.g, row, span)),
        Channel(Between(top.b, bottom.b, row, span)), Channel(Between(top.a, bottom.a, row, span))};
    FillBox(canvas, {box.x, box.y + row, box.width, 1}, colour);
  }
}

void DrawBevel(Canvas& canvas, const Box& box, Rgba topLeft, Rgba bottomRight) {
  FillBox(canvas, {box.x, box.y, box.width, 1}, topLeft);
  FillBox(canvas, {box.x, box.y, 1, box.height}, topLeft);
  FillBox(canvas, {box.x, box.Bottom(), box.width, 1}, bottomRight);
  FillBox(canvas, {box.Right(), box.y, 1, box.height}, bottomRight);
}

void CutCorners(Canvas& canvas, const Box& box, int cut, Rgba colour) {
  // Row r of the staircase (counted from the corner's edge) loses cut - r pixels, and the
  // first row one more for a radius of three, so the curve looks round rather than chamfered.
  for (int row = 0; row < cut; ++row) {
    const int length = cut - row + (cut >= 3 && row == 0 ? 1 : 0);
    for (int i = 0; i < length; ++i) {
      canvas.Set(box.x + i, box.y + row, colour);
      canvas.Set(box.Right() - i, box.y + row, colour);
      canvas.Set(box.x + i, box.Bottom() - row, colour);
      canvas.Set(box.Right() - i, box.Bottom() - row, colour);
    }
  }
}

void DrawPixelMap(Canvas& canvas, int x, int y, std::span<const std::string_view> rows,
                  std::span<const Ink> inks) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const char key = rows[row][column];
      if (key == '.' || key == ' ') continue;
      const auto ink =
          std::find_if(inks.begin(), inks.end(), [key](const Ink& i) { return i.key == key; });
      assert(ink != inks.end());
      if (ink == inks.end()) continue;
      canvas.Set(x + static_cast<int>(column), y + static_cast<int>(row), ink->colour);
    }
  }
}

Canvas PixelMapCanvas(std::span<const std::string_view> rows, std::span<const Ink> inks) {
  std::size_t width = 1;
  for (std::string_view row : rows) width = std::max(width, row.size());
  Canvas canvas(static_cast<int>(width), static_cast<int>(std::max<std::size_t>(rows.size(), 1)));
  DrawPixelMap(canvas, 0, 0, rows, inks);
  return canvas;
}
