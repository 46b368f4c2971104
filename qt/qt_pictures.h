#pragma once

#include <QColor>
#include <QImage>
#include <cstddef>
#include <optional>
#include <vector>

#include "screen/colour.h"
#include "screen/ext_bitmap.h"

QColor ToQColor(PackedColour colour);

// The picture as an opaque image of the same size; a null image for an empty picture.
QImage ToOpaqueImage(const CExtBitmap& picture);

// The picture with its key-colour pixels fully transparent and every other pixel opaque, so
// that drawing it leaves the target untouched under the key and replaces it elsewhere. The key
// is keyColour when useKeyColour is set, otherwise the picture's top-left pixel.
QImage ToTransparentImage(const CExtBitmap& picture, PackedColour keyColour, bool useKeyColour);

// Converted pictures kept between paints, so that a large picture such as the skin is not
// converted on every paint. An entry is found by the picture's address and reused only while
// the picture still holds the same size and pixels, so a picture replaced in place (a button's
// new set, the board's new screen picture) is converted afresh. For the user-interface thread.
class PictureCache {
 public:
  QImage Opaque(const CExtBitmap& picture);
  QImage Transparent(const CExtBitmap& picture, PackedColour keyColour, bool useKeyColour);

  // How many conversions the cache has made, to show that it reuses them.
  int Conversions() const { return m_conversions; }

 private:
  struct Entry {
    const CExtBitmap* picture = nullptr;
    std::optional<PackedColour> key;  // none for the opaque image
    Size size;
    std::vector<std::byte> pixels;  // the picture's pixels when converted
    QImage image;
  };

  const Entry* Find(const CExtBitmap& picture, std::optional<PackedColour> key) const;
  QImage Store(const CExtBitmap& picture, std::optional<PackedColour> key, QImage image);

  static constexpr std::size_t kMaxEntries = 64;
  std::vector<Entry> m_entries;
  int m_conversions = 0;
};
