#pragma once

#include "platform/types.h"

// A rectangle whose right and bottom edges belong to it: (left, top) to (right, bottom), both
// corners included, so it is right - left + 1 pixels wide. Discovery's search regions and
// window cuts are given this way; Rect (platform/types.h) leaves its right and bottom out.
struct InclusiveRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // The same pixels as a Rect with exclusive right and bottom edges.
  constexpr Rect ToRect() const { return {left, top, right + 1, bottom + 1}; }
  friend constexpr bool operator==(const InclusiveRect&, const InclusiveRect&) = default;
};
