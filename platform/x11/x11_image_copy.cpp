#include "platform/x11/x11_image_copy.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The value of pixel x of a row, for images whose pixels are whole bytes; Xlib's general
// reader for the others.
class PixelReader {
 public:
  explicit PixelReader(XImage& image)
      : m_image(image),
        m_bytesPerPixel(image.bits_per_pixel % 8 == 0 ? image.bits_per_pixel / 8 : 0),
        m_mostSignificantFirst(image.byte_order == MSBFirst) {}

  unsigned long At(int x, int y) const {
    if (m_bytesPerPixel == 0 || m_bytesPerPixel > 4) return XGetPixel(&m_image, x, y);
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_image.data) +
                        static_cast<std::ptrdiff_t>(y) * m_image.bytes_per_line +
                        static_cast<std::ptrdiff_t>(x) * m_bytesPerPixel;
    unsigned long value = 0;
    for (int i = 0; i < m_bytesPerPixel; ++i) {
      const int byte = m_mostSignificantFirst ? i : m_bytesPerPixel - 1 - i;
      value = value << 8 | bytes[byte];
    }
    return value;
  }

 private:
  XImage& m_image;
  int m_bytesPerPixel;
  bool m_mostSignificantFirst;
};

// The byte where the image's row y starts in the capture.
std::size_t RowStart(int y, Point at, Size captureSize) {
  const int captureRow = captureSize.height - 1 - (at.y + y);
  return (static_cast<std::size_t>(captureRow) * captureSize.width + at.x) * 4;
}

// The common screen: 32-bit pixels already in the capture's byte order, but for the unused
// byte.
bool IsStoredAsBgrx(const XImage& image, const X11PixelDecoder& decoder) {
  // Read as a word on this machine, the unused byte is then the top one.
  return std::endian::native == std::endian::little && image.bits_per_pixel == 32 &&
         image.byte_order == LSBFirst && decoder.IsByteAligned();
}

// One row of such pixels, the unused byte cleared on the way: whole 32-bit words at a time,
// which the compiler turns into vector instructions.
void CopyBgrxRow(const std::byte* row, std::span<std::byte> out) {
  constexpr std::uint32_t kColourBits = 0x00FFFFFF;  // the unused byte is the top one
  for (std::size_t offset = 0; offset < out.size(); offset += 4) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + offset, 4);
    pixel &= kColourBits;
    std::memcpy(out.data() + offset, &pixel, 4);
  }
}

void CopyBgrxRows(const XImage& image, Point at, Size captureSize, std::span<std::byte> bits) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::byte*>(image.data) +
                      static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
    CopyBgrxRow(row, bits.subspan(RowStart(y, at, captureSize), rowBytes));
  }
}

}  // namespace

void CopyImageBottomUp(XImage& image, const X11PixelDecoder& decoder, Point at, Size captureSize,
                       std::span<std::byte> bits) {
  if (IsStoredAsBgrx(image, decoder)) {
    CopyBgrxRows(image, at, captureSize, bits);
    return;
  }
  const PixelReader reader(image);
  for (int y = 0; y < image.height; ++y) {
    std::size_t out = RowStart(y, at, captureSize);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t colour = decoder.Decode(reader.At(x, y));
      bits[out++] = static_cast<std::byte>(colour & 0xFF);
      bits[out++] = static_cast<std::byte>((colour >> 8) & 0xFF);
      bits[out++] = static_cast<std::byte>((colour >> 16) & 0xFF);
      bits[out++] = std::byte{0};
    }
  }
}
