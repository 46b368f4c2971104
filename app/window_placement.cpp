#include "app/window_placement.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The start of a span of this length kept inside [low, high) where it fits; low where not.
int KeepInside(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

// The work area's corner farthest from the field's centre, as the window's top-left corner.
Point FarthestCorner(const Rect& window, const Rect& field, const Rect& workArea) {
  const Point centre{(field.left + field.right) / 2, (field.top + field.bottom) / 2};
  const int right = workArea.right - window.Width();
  const int bottom = workArea.bottom - window.Height();
  const std::array corners{Point{workArea.left, workArea.top}, Point{right, workArea.top},
                           Point{workArea.left, bottom}, Point{right, bottom}};
  const auto distance = [&](Point corner) {
    // The distance from the field's centre to the centre of the window placed there.
    const std::int64_t dx = corner.x + window.Width() / 2 - centre.x;
    const std::int64_t dy = corner.y + window.Height() / 2 - centre.y;
    return dx * dx + dy * dy;
  };
  return *std::ranges::max_element(corners, {}, distance);
}

}  // namespace

Point PlaceBesideGame(const Rect& window, const Rect& gameWindow, const Rect& field,
                      const Rect& workArea) {
  const int width = window.Width();
  const int height = window.Height();
  const int top = KeepInside(window.top, height, workArea.top, workArea.bottom);
  if (gameWindow.right + width <= workArea.right) return {gameWindow.right, top};
  if (gameWindow.left - width >= workArea.left) return {gameWindow.left - width, top};
  if (gameWindow.bottom + height <= workArea.bottom) {
    return {KeepInside(window.left, width, workArea.left, workArea.right), gameWindow.bottom};
  }
  return FarthestCorner(window, field, workArea);
}
