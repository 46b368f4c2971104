#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "screen/colour.h"

// Windows BMP files: the uncompressed kinds the program's resources use.

struct DecodedImage {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;              // of the file: 8 (with a palette), 24 or 32
  std::vector<PackedColour> pixels;  // top row first
};

// Decodes an uncompressed 8-bit palette, 24-bit or 32-bit BMP, bottom-up or top-down. Nothing
// for a file that is truncated, inconsistent, compressed, of another depth, larger than 16384
// pixels on a side, or whose palette indices point past its palette.
std::optional<DecodedImage> DecodeBmp(std::span<const std::byte> file);

// A 24-bit bottom-up BMP of the pixels (top row first, width x height of them).
std::vector<std::byte> EncodeBmp24(int width, int height, std::span<const PackedColour> pixels);

// An 8-bit bottom-up BMP with a palette of up to 256 colours: indices holds one palette index
// per pixel, top row first, width x height of them.
std::vector<std::byte> EncodeBmp8(int width, int height, std::span<const PackedColour> palette,
                                  std::span<const std::uint8_t> indices);
