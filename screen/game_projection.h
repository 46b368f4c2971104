#pragma once

#include "platform/types.h"
#include "screen/display_scale.h"
#include "screen/ext_bitmap.h"

// The middle of the anchor image, the picture discovery searches for, in game space.
inline constexpr Point kAnchorInGame{493, 70};

// Where the game's picture lies in its window and at which scale: game space (the game's own
// pixels) taken into window pixels. The browser draws game pixel g over the window pixels from
// origin + g * scale on; each game pixel is read at the window pixel that shows its middle,
// where a browser's nearest-neighbour scaling shows that pixel's own colour.
struct GameProjection {
  Point origin;  // where the game's top-left corner lies, relative to the window
  DisplayScale scale;

  // The window pixel that shows game pixel p (its middle at a scale).
  Point ToWindow(Point game) const;
  // The window pixel at which a click lands on game pixel p.
  Point ClickPoint(Point game) const;
  // The window pixels that hold the middles of every game pixel of the rectangle.
  Rect ToWindow(const Rect& game) const;
  // The game pixels of the rectangle at 1 : 1, from a capture of ToWindow(game): the capture
  // itself at scale 1, otherwise one pixel of it per game pixel.
  CExtBitmap SampleDown(CExtBitmap captured, const Rect& game) const;
};
