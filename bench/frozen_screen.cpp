#include "bench/frozen_screen.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

FrozenScreen::FrozenScreen(SimDesktop& desktop)
    : m_size(desktop.GetScreenSize()),
      m_pixels(static_cast<std::size_t>(m_size.width) * m_size.height * kBytesPerPixel) {
  desktop.CaptureScreenRect({0, 0, m_size.width, m_size.height}, m_pixels, m_depth);
}

bool FrozenScreen::CaptureScreenRect(const Rect& rect, std::span<std::byte> bits,
                                     int& bitsPerPixel) {
  const std::size_t rowBytes = static_cast<std::size_t>(rect.Width()) * kBytesPerPixel;
  std::ranges::fill(bits, std::byte{0});
  const int left = std::max(rect.left, 0);
  const int right = std::min(rect.right, m_size.width);
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, m_size.height) && left < right;
       ++y) {
    // Both pictures keep their bottom row first.
    const std::byte* from =
        m_pixels.data() +
        (static_cast<std::size_t>(m_size.height - 1 - y) * m_size.width + left) * kBytesPerPixel;
    std::byte* to = bits.data() + static_cast<std::size_t>(rect.bottom - 1 - y) * rowBytes +
                    static_cast<std::size_t>(left - rect.left) * kBytesPerPixel;
    std::memcpy(to, from, static_cast<std::size_t>(right - left) * kBytesPerPixel);
  }
  bitsPerPixel = m_depth;
  return true;
}
