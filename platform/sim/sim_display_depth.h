#pragma once

#include <cstdint>
#include <span>

// How a display of a given depth shows a colour.

// 8, 16, 24 and 32 bits per pixel.
bool IsSupportedDisplayDepth(int bitsPerPixel);

// The 0x00RRGGBB colour as the display shows it: at 16 bits each channel is cut to 5-6-5 bits,
// at 8 bits to 3-3-2, and widened back to 8 bits by repeating its bits, as a real display does;
// 24 and 32 bits show it unchanged. The unused top byte is always cleared.
std::uint32_t ReduceToDisplayDepth(std::uint32_t colour, int bitsPerPixel);
void ReduceToDisplayDepth(std::span<std::uint32_t> pixels, int bitsPerPixel);
