#include "platform/sim/sim_capture_layout.h"

namespace {

std::byte Channel(std::uint32_t colour, int shift) {
  return static_cast<std::byte>((colour >> shift) & 0xFF);
}

}  // namespace

void WriteBottomUpBgrx(std::span<const std::uint32_t> topDown, int width, int height,
                       std::span<std::byte> bits) {
  const auto rowPixels = static_cast<std::size_t>(width);
  std::size_t out = 0;
  for (int row = height - 1; row >= 0; --row) {
    for (const std::uint32_t colour : topDown.subspan(row * rowPixels, rowPixels)) {
      bits[out++] = Channel(colour, 0);
      bits[out++] = Channel(colour, 8);
      bits[out++] = Channel(colour, 16);
      bits[out++] = std::byte{0};
    }
  }
}
