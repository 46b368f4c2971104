#include "screen/game_projection.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

namespace {

constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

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
  const Size size = captured.GetSize();
  const int firstX = scale.SamplePoint(game.left);
  const int firstY = scale.SamplePoint(game.top);
  std::vector<std::size_t> columns;  // byte offsets of the sampled pixels within a row
  columns.reserve(static_cast<std::size_t>(game.Width()));
  for (int x = game.left; x < game.right; ++x) {
    columns.push_back(static_cast<std::size_t>(scale.SamplePoint(x) - firstX) * kBytesPerPixel);
  }
  CExtBitmap sampled(game.Width(), game.Height());
  for (int y = game.top; y < game.bottom; ++y) {
    const int capturedY = scale.SamplePoint(y) - firstY;
    // A capture smaller than the rectangle (clipped at the screen's edge) leaves black.
    if (capturedY >= size.height) continue;
    std::span<std::byte> to = sampled.MutableRow(y - game.top);
    const std::span<const std::byte> from = captured.Row(capturedY);
    for (std::size_t i = 0; i < columns.size() && columns[i] < from.size(); ++i) {
      std::memcpy(to.data() + i * kBytesPerPixel, from.data() + columns[i], kBytesPerPixel);
    }
  }
  return sampled;
}
