#pragma once

#include <array>

#include "platform/types.h"

// Where a skinned window draws its two text lines in a client area of this size: line 0 along
// the bottom edge from the left, line 1 at the bottom right, two rows higher. The two overlap a
// little in the middle.
inline constexpr std::array<Rect, 2> SkinTextRects(int width, int height) {
  return {{{9, height - 18, width - 60, height}, {158, height - 20, width, height - 2}}};
}
