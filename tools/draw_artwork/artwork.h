#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/draw_artwork/canvas.h"

// Every file of Tessaro's own artwork, drawn afresh: the skin, the button pictures and the
// board view's pictures as BMP resources, and the icons as PNG files and Windows .ico files.

struct BitmapArt {
  int id;
  int bitsPerPixel;  // 24, or 8 with a palette
  Canvas picture;
};

std::vector<BitmapArt> DrawBitmaps();

// The BMP file of a picture: 24-bit, or 8-bit with a palette of its colours in the order they
// first appear (top row first).
std::vector<std::byte> EncodeBitmap(const Canvas& picture, int bitsPerPixel);

enum class ArtworkKind { Bitmap, IconPng, IconIco };

struct ArtworkFile {
  // Relative to the repository: res/bitmaps/<id>.bmp, res/icons/<id>-<size>.png or
  // res/icons/<id>.ico.
  std::string path;
  ArtworkKind kind;
  int id;
  int iconSize;  // the PNG's size; 0 for the others
  std::vector<std::byte> bytes;
};

std::vector<ArtworkFile> DrawArtworkFiles();
