#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Writes width x height pixels given as 0x00RRGGBB, top row first, in the layout a screen
// capture delivers: 4 bytes per pixel in the order blue, green, red, 0, bottom row first.
// bits holds exactly width * height * 4 bytes.
void WriteBottomUpBgrx(std::span<const std::uint32_t> topDown, int width, int height,
                       std::span<std::byte> bits);
