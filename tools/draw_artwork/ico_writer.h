#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "tools/draw_artwork/canvas.h"

// Windows icon files (.ico): one picture at several sizes, each size stored in the form the
// system reads best for it. Written byte for byte the same every time.

enum class IcoFormat {
  // A 32-bit BGRA bitmap (straight alpha) with the 1-bit AND mask older code draws by.
  Dib32,
  // A 4-bit bitmap of at most 16 colours and its AND mask; every pixel fully opaque or fully
  // transparent.
  Dib4,
  // The RGBA PNG file, the form Windows Vista and later expect for 256 pixels.
  Png,
};

struct IcoImage {
  Canvas picture;
  IcoFormat format;
};

// True when the picture can be stored as a 16-colour bitmap (IcoFormat::Dib4): its pixels fully
// transparent or opaque, and at most 15 colours besides black (which transparent pixels hold).
bool FitsSixteenColours(const Canvas& picture);

// The .ico file of the images, in their order. Nothing when an image is not square, is larger
// than 256 pixels, or does not fit its format.
std::vector<std::byte> EncodeIco(std::span<const IcoImage> images);
