#include "platform/sim/sim_display_depth.h"

namespace {

struct ChannelBits {
  int red = 8;
  int green = 8;
  int blue = 8;
};

ChannelBits ChannelBitsOf(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8: return {3, 3, 2};
    case 16: return {5, 6, 5};
    default: return {8, 8, 8};
  }
}

// Keeps the top `bits` bits of an 8-bit channel and fills the bits below with copies of them,
// so that black stays black and full intensity stays full.
std::uint32_t ReduceChannel(std::uint32_t channel, int bits) {
  std::uint32_t widened = (channel >> (8 - bits)) << (8 - bits);
  for (int filled = bits; filled < 8; filled *= 2) widened |= widened >> filled;
  return widened & 0xFF;
}

}  // namespace

bool IsSupportedDisplayDepth(int bitsPerPixel) {
  return bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

std::uint32_t ReduceToDisplayDepth(std::uint32_t colour, int bitsPerPixel) {
  const ChannelBits bits = ChannelBitsOf(bitsPerPixel);
  const std::uint32_t red = ReduceChannel((colour >> 16) & 0xFF, bits.red);
  const std::uint32_t green = ReduceChannel((colour >> 8) & 0xFF, bits.green);
  const std::uint32_t blue = ReduceChannel(colour & 0xFF, bits.blue);
  return (red << 16) | (green << 8) | blue;
}

void ReduceToDisplayDepth(std::span<std::uint32_t> pixels, int bitsPerPixel) {
  // True colour keeps every channel whole.
  if (bitsPerPixel >= 24) return;
  for (std::uint32_t& pixel : pixels) pixel = ReduceToDisplayDepth(pixel, bitsPerPixel);
}
