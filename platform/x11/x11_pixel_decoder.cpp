#include "platform/x11/x11_pixel_decoder.h"

#include <bit>

namespace {

bool HasMasks(const Visual& visual) {
  return visual.c_class == TrueColor || visual.c_class == DirectColor;
}

// 0x00RRGGBB from the top 8 bits of each 16-bit channel.
std::uint32_t FromColourCell(const XColor& cell) {
  return static_cast<std::uint32_t>((cell.red >> 8) << 16 | (cell.green >> 8) << 8 |
                                    (cell.blue >> 8));
}

std::vector<std::uint32_t> ReadPalette(Display* display, int screen, const Visual& visual) {
  const int cellCount = visual.map_entries;
  if (cellCount <= 0) return {};
  std::vector<XColor> cells(static_cast<std::size_t>(cellCount));
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i].pixel = i;
  XQueryColors(display, DefaultColormap(display, screen), cells.data(), cellCount);
  std::vector<std::uint32_t> palette;
  palette.reserve(cells.size());
  for (const XColor& cell : cells) palette.push_back(FromColourCell(cell));
  return palette;
}

}  // namespace

X11PixelDecoder X11PixelDecoder::ForScreen(Display* display, int screen) {
  const Visual& visual = *DefaultVisual(display, screen);
  X11PixelDecoder decoder;
  if (HasMasks(visual)) {
    decoder.m_red = Channel::FromMask(visual.red_mask);
    decoder.m_green = Channel::FromMask(visual.green_mask);
    decoder.m_blue = Channel::FromMask(visual.blue_mask);
  } else {
    decoder.m_palette = ReadPalette(display, screen, visual);
  }
  return decoder;
}

std::uint32_t X11PixelDecoder::Decode(unsigned long pixel) const {
  if (!m_palette.empty()) return pixel < m_palette.size() ? m_palette[pixel] : 0;
  return m_red.Decode(pixel) << 16 | m_green.Decode(pixel) << 8 | m_blue.Decode(pixel);
}

bool X11PixelDecoder::IsByteAligned() const {
  return m_palette.empty() && m_red.mask == 0xFF0000 && m_green.mask == 0xFF00 &&
         m_blue.mask == 0xFF;
}

X11PixelDecoder::Channel X11PixelDecoder::Channel::FromMask(unsigned long mask) {
  return {.mask = mask, .shift = std::countr_zero(mask), .bits = std::popcount(mask)};
}

std::uint32_t X11PixelDecoder::Channel::Decode(unsigned long pixel) const {
  if (bits == 0) return 0;
  const auto value = static_cast<std::uint32_t>((pixel & mask) >> shift);
  if (bits >= 8) return value >> (bits - 8);
  // Repeat the bits downwards until the 8 bits are filled.
  std::uint32_t widened = value << (8 - bits);
  for (int filled = bits; filled < 8; filled *= 2) widened |= widened >> filled;
  return widened & 0xFF;
}
