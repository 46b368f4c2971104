#pragma once

#include <vector>

#include "tools/draw_artwork/canvas.h"

// The small pictures the board view lays over the board and the skin. Each is drawn with a
// transparent colour: its own top-left pixel, or pure black.

enum class KeyKind {
  OwnKey,    // the top-left pixel's colour, palette::kOwnKey, is transparent
  BlackKey,  // pure black is transparent
};

struct ViewPicture {
  int id;
  KeyKind key;
  int bitsPerPixel;  // of its BMP file: 24, or 8 with a palette
  Canvas picture;
};

std::vector<ViewPicture> DrawViewPictures();
