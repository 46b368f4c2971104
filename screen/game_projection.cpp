#include "screen/game_projection.h"

#include <cstddef>
#include <vector>

Point GameProjection::ToWindow(Point game) const {
  return {origin.x + scale.SamplePoint(game.x), origin.y + scale.SamplePoint(game.y)};
}

Point GameProjection::ClickPoint(Point game) const {
  return {origin.x + scale.PointerPoint(game.x), origin.y + scale.PointerPoint(game.y)};
}

Rect GameProjection::ToWindow(const Rect& game) const {
  if (game.IsEmpty()) return {};
  const Point topLeft = ToWindow(Point{game.left, game.top});
  const Point bottomRight = ToWindow(Point{game.right - 1, game.bottom - 1});
  return {topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1};
}

CExtBitmap GameProjection::SampleDown(CExtBitmap captured, const Rect& game) const {
  if (scale.IsUnit() || !captured.HasBits()) return captured;
  const int firstX = scale.SamplePoint(game.left);
  const int firstY = scale.SamplePoint(game.top);
  std::vector<PackedColour> pixels;
  pixels.reserve(static_cast<std::size_t>(game.Width()) * game.Height());
  for (int y = game.top; y < game.bottom; ++y) {
    const int capturedY = scale.SamplePoint(y) - firstY;
    for (int x = game.left; x < game.right; ++x) {
      pixels.push_back(captured.GetPixelValue(scale.SamplePoint(x) - firstX, capturedY));
    }
  }
  return CExtBitmap(game.Width(), game.Height(), pixels, captured.GetSourceDepth());
}
