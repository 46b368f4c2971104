#include "screen/ext_bitmap.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "res/bitmap_resources.h"
#include "screen/bmp_file.h"

namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::size_t ByteCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel;
}

double ColourDistance(PackedColour a, PackedColour b) {
  const int red = RedOf(a) - RedOf(b);
  const int green = GreenOf(a) - GreenOf(b);
  const int blue = BlueOf(a) - BlueOf(b);
  return std::sqrt(static_cast<double>(red * red + green * green + blue * blue));
}

}  // namespace

CExtBitmap::CExtBitmap(int width, int height, std::span<const PackedColour> pixels,
                       int bitsPerPixel)
    : m_nWidth(width),
      m_nHeight(height),
      m_nSourceDepth(bitsPerPixel),
      m_bits(ByteCount(width, height)) {
  for (int y = 0; y < height; ++y) {
    std::byte* row = m_bits.data() + ByteCount(width, height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const PackedColour colour = pixels[static_cast<std::size_t>(y) * width + x];
      row[x * kBytesPerPixel] = static_cast<std::byte>(BlueOf(colour));
      row[x * kBytesPerPixel + 1] = static_cast<std::byte>(GreenOf(colour));
      row[x * kBytesPerPixel + 2] = static_cast<std::byte>(RedOf(colour));
    }
  }
}

CExtBitmap::CExtBitmap(int width, int height)
    : m_nWidth(width), m_nHeight(height), m_nSourceDepth(32), m_bits(ByteCount(width, height)) {}

void CExtBitmap::SetPixelValue(int x, int y, PackedColour colour) {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
  std::byte* pixel = m_bits.data() + ByteCount(m_nWidth, m_nHeight - 1 - y) + x * kBytesPerPixel;
  pixel[0] = static_cast<std::byte>(BlueOf(colour));
  pixel[1] = static_cast<std::byte>(GreenOf(colour));
  pixel[2] = static_cast<std::byte>(RedOf(colour));
}

PackedColour CExtBitmap::GetPixelValue(int x, int y) const {
  const std::int64_t index =
      ((static_cast<std::int64_t>(m_nHeight) - 1 - y) * m_nWidth + x) * kBytesPerPixel;
  if (m_bits.empty() || index < 0 || index + kBytesPerPixel > m_bits.size()) return 0;
  const std::byte* pixel = m_bits.data() + index;
  return PackColour(static_cast<int>(pixel[2]), static_cast<int>(pixel[1]),
                    static_cast<int>(pixel[0]));
}

bool CExtBitmap::MatchTemplateAt(const CExtBitmap& image, int dx, int dy, PackedColour keyColour,
                                 double threshold) const {
  bool matchedAny = false;
  for (int i = 0; i < m_nHeight; ++i) {
    for (int j = 0; j < m_nWidth; ++j) {
      const PackedColour wanted = GetPixelValue(j, i);
      if (wanted == keyColour) continue;
      if (ColourDistance(wanted, image.GetPixelValue(dx + j, dy + i)) > threshold) return false;
      matchedAny = true;
    }
  }
  return matchedAny;
}

bool CExtBitmap::CaptureScreenRect(Capture& capture, const Rect& rect, int& bitsPerPixel) {
  if (rect.IsEmpty()) return false;
  const Rect clamped{std::max(rect.left, 0), std::max(rect.top, 0), std::max(rect.right, 0),
                     std::max(rect.bottom, 0)};
  m_nWidth = clamped.Width();
  m_nHeight = clamped.Height();
  if (m_nWidth <= 0 || m_nHeight <= 0) return false;
  return GrabScreenRect(capture, clamped, bitsPerPixel);
}

bool CExtBitmap::GrabScreenRect(Capture& capture, const Rect& rect, int& bitsPerPixel) {
  m_nWidth = rect.Width();
  m_nHeight = rect.Height();
  if (rect.IsEmpty()) return false;
  std::vector<std::byte> bits(ByteCount(m_nWidth, m_nHeight));
  int depth = 0;
  if (!capture.CaptureScreenRect(rect, bits, depth)) return false;
  bitsPerPixel = depth;
  m_nSourceDepth = depth;
  m_bits = std::move(bits);
  return true;
}

bool CExtBitmap::LoadFromResource(int id) {
  const std::optional<DecodedImage> image = DecodeBmp(FindBitmapResource(id));
  if (!image) return false;
  *this = CExtBitmap(image->width, image->height, image->pixels, image->bitsPerPixel);
  return true;
}

void CExtBitmap::DeleteObject() { *this = CExtBitmap(); }

std::span<const std::byte> CExtBitmap::Row(int y) const {
  const std::size_t rowBytes = static_cast<std::size_t>(m_nWidth) * kBytesPerPixel;
  return {m_bits.data() + rowBytes * static_cast<std::size_t>(m_nHeight - 1 - y), rowBytes};
}

std::span<std::byte> CExtBitmap::MutableRow(int y) {
  const std::size_t rowBytes = static_cast<std::size_t>(m_nWidth) * kBytesPerPixel;
  return {m_bits.data() + rowBytes * static_cast<std::size_t>(m_nHeight - 1 - y), rowBytes};
}
