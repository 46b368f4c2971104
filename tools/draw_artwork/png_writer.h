#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/draw_artwork/canvas.h"

// PNG files written byte for byte the same every time: the image data goes into the zlib
// stream as stored (uncompressed) deflate blocks, so no compressor's choices enter the file.

// An 8-bit RGBA PNG (colour type 6) of the canvas.
std::vector<std::byte> EncodePngRgba(const Canvas& canvas);

// A 4-bit palette PNG (colour type 3) of a canvas of at most 16 colours, its palette in the
// order the colours first appear, and a tRNS chunk when any of them is not opaque. Nothing
// when the canvas has more than 16 colours.
std::vector<std::byte> EncodePngPalette16(const Canvas& canvas);

std::uint32_t Crc32(std::span<const std::byte> bytes);
std::uint32_t Adler32(std::span<const std::byte> bytes);
