#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <span>

#include "platform/types.h"
#include "platform/x11/x11_pixel_decoder.h"

// Copies an image read from the screen into a capture's pixels: 4 bytes per pixel in the order
// blue, green, red, 0, bottom row first. The capture is captureSize large; the image fills the
// part of it that starts at `at` (capture coordinates) and is image.width x image.height
// large. Pixels outside that part are left as they are.
void CopyImageBottomUp(XImage& image, const X11PixelDecoder& decoder, Point at, Size captureSize,
                       std::span<std::byte> bits);
