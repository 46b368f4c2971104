#pragma once

#include <cstdint>

// Colours are packed as 0x00BBGGRR: red in the low byte, blue in the third. Pixel reads, key
// colours and templates all use this form; white is 0xFFFFFF.
using PackedColour = std::uint32_t;

constexpr PackedColour PackColour(int red, int green, int blue) {
  return static_cast<PackedColour>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}

constexpr int RedOf(PackedColour colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GreenOf(PackedColour colour) { return static_cast<int>(colour >> 8 & 0xFF); }
constexpr int BlueOf(PackedColour colour) { return static_cast<int>(colour >> 16 & 0xFF); }

inline constexpr PackedColour kWhite = 0xFFFFFF;
