#include "qt/qt_pictures.h"

#include <algorithm>
#include <cstring>

namespace {

QRgb OpaquePixel(std::span<const std::byte> row, int x) {
  const auto byte = [&](int offset) {
    return static_cast<int>(
        row[static_cast<std::size_t>(x) * 4 + static_cast<std::size_t>(offset)]);
  };
  return qRgb(byte(2), byte(1), byte(0));
}

QRgb* ScanLine(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

std::vector<std::byte> PixelsOf(const CExtBitmap& picture) {
  std::vector<std::byte> pixels;
  const Size size = picture.GetSize();
  if (!picture.HasBits()) return pixels;
  pixels.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  for (int y = 0; y < size.height; ++y) {
    const std::span<const std::byte> row = picture.Row(y);
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

bool SamePixels(const CExtBitmap& picture, const std::vector<std::byte>& pixels) {
  if (!picture.HasBits()) return pixels.empty();
  std::size_t offset = 0;
  for (int y = 0; y < picture.GetSize().height; ++y) {
    const std::span<const std::byte> row = picture.Row(y);
    if (offset + row.size() > pixels.size()) return false;
    if (std::memcmp(row.data(), pixels.data() + offset, row.size()) != 0) return false;
    offset += row.size();
  }
  return offset == pixels.size();
}

PackedColour KeyOf(const CExtBitmap& picture, PackedColour keyColour, bool useKeyColour) {
  return useKeyColour ? keyColour : picture.GetPixelValue(0, 0);
}

}  // namespace

QColor ToQColor(PackedColour colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QImage ToOpaqueImage(const CExtBitmap& picture) {
  const Size size = picture.GetSize();
  if (!picture.HasBits() || size.width <= 0 || size.height <= 0) return {};
  QImage image(size.width, size.height, QImage::Format_RGB32);
  for (int y = 0; y < size.height; ++y) {
    const std::span<const std::byte> row = picture.Row(y);
    QRgb* line = ScanLine(image, y);
    for (int x = 0; x < size.width; ++x) line[x] = OpaquePixel(row, x);
  }
  return image;
}

QImage ToTransparentImage(const CExtBitmap& picture, PackedColour keyColour, bool useKeyColour) {
  const Size size = picture.GetSize();
  if (!picture.HasBits() || size.width <= 0 || size.height <= 0) return {};
  const ColourMask mask = picture.CreateColourMask(keyColour, useKeyColour);
  QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height; ++y) {
    const std::span<const std::byte> row = picture.Row(y);
    QRgb* line = ScanLine(image, y);
    for (int x = 0; x < size.width; ++x) line[x] = mask.IsSet(x, y) ? 0 : OpaquePixel(row, x);
  }
  return image;
}

QImage PictureCache::Opaque(const CExtBitmap& picture) {
  if (const Entry* entry = Find(picture, std::nullopt)) return entry->image;
  return Store(picture, std::nullopt, ToOpaqueImage(picture));
}

QImage PictureCache::Transparent(const CExtBitmap& picture, PackedColour keyColour,
                                 bool useKeyColour) {
  const PackedColour key = KeyOf(picture, keyColour, useKeyColour);
  if (const Entry* entry = Find(picture, key)) return entry->image;
  return Store(picture, key, ToTransparentImage(picture, key, true));
}

const PictureCache::Entry* PictureCache::Find(const CExtBitmap& picture,
                                              std::optional<PackedColour> key) const {
  const auto found = std::ranges::find_if(
      m_entries, [&](const Entry& entry) { return entry.picture == &picture && entry.key == key; });
  if (found == m_entries.end()) return nullptr;
  if (found->size != picture.GetSize() || !SamePixels(picture, found->pixels)) return nullptr;
  return &*found;
}

QImage PictureCache::Store(const CExtBitmap& picture, std::optional<PackedColour> key,
                           QImage image) {
  ++m_conversions;
  std::erase_if(m_entries,
                [&](const Entry& entry) { return entry.picture == &picture && entry.key == key; });
  if (m_entries.size() >= kMaxEntries) m_entries.erase(m_entries.begin());
  m_entries.push_back({&picture, key, picture.GetSize(), PixelsOf(picture), image});
  return image;
}
