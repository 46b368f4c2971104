#include "model/bitmap_view_painter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "screen/pixel_font.h"

namespace {

constexpr int kPixelBytes = 4;

Rect Bounds(Size size) { return {0, 0, size.width, size.height}; }

// A pixel as it lies in memory: blue, green, red, unused.
std::array<std::byte, kPixelBytes> PixelBytes(PackedColour colour) {
  return {static_cast<std::byte>(BlueOf(colour)), static_cast<std::byte>(GreenOf(colour)),
          static_cast<std::byte>(RedOf(colour)), std::byte{0}};
}

// Pixel metrics of a font asked for by height: negative heights give the character height,
// positive ones the whole cell, as Windows fonts are asked for.
struct LineMetrics {
  int ascent = 0;  // pixels from the line's top to the baseline
  int height = 0;  // the whole line
};

LineMetrics MetricsOf(const ViewFont& font) {
  const int em = font.height < 0 ? -font.height : std::max(1, font.height * 7 / 8);
  const int ascent = std::max(kPixelCapHeight, (em * 905 + 500) / 1000);
  const int descent = std::max(kPixelGlyphRows - kPixelCapHeight, (em * 212 + 500) / 1000);
  return {ascent, ascent + descent};
}

int AlignedLeft(const Rect& rect, int width, unsigned format) {
  if (format & text_format::kCenter) return rect.left + (rect.Width() - width) / 2;
  if (format & text_format::kRight) return rect.right - width;
  return rect.left;
}

int AlignedTop(const Rect& rect, int height, unsigned format) {
  if (format & text_format::kVCenter) return rect.top + (rect.Height() - height) / 2;
  if (format & text_format::kBottom) return rect.bottom - height;
  return rect.top;
}

}  // namespace

void BitmapViewPainter::FillRect(const Rect& rect, PackedColour colour) {
  const Rect clipped = rect.Intersect(Bounds(m_target.GetSize()));
  if (clipped.IsEmpty()) return;
  const std::array<std::byte, kPixelBytes> pixel = PixelBytes(colour);
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    std::byte* row = m_target.MutableRow(y).data();
    for (int x = clipped.left; x < clipped.right; ++x) {
      std::memcpy(row + x * kPixelBytes, pixel.data(), kPixelBytes);
    }
  }
}

// Row by row: the part of each row that lies inside the picture is one memory copy, the rest
// black.
void BitmapViewPainter::CopyPicture(const CExtBitmap& picture, Point dest, Point source,
                                    Size size) {
  const Rect target = Rect{dest.x, dest.y, dest.x + size.width, dest.y + size.height}.Intersect(
      Bounds(m_target.GetSize()));
  if (target.IsEmpty()) return;
  const Point shift{source.x - dest.x, source.y - dest.y};
  const Rect inPicture = target.Intersect(
      {-shift.x, -shift.y, picture.GetSize().width - shift.x, picture.GetSize().height - shift.y});
  for (int y = target.top; y < target.bottom; ++y) {
    std::span<std::byte> row = m_target.MutableRow(y);
    const bool rowInside = y >= inPicture.top && y < inPicture.bottom && !inPicture.IsEmpty();
    const int copyLeft = rowInside ? inPicture.left : target.right;
    const int copyRight = rowInside ? inPicture.right : target.right;
    std::fill(row.begin() + target.left * kPixelBytes, row.begin() + copyLeft * kPixelBytes,
              std::byte{0});
    if (copyRight > copyLeft) {
      const std::span<const std::byte> from = picture.Row(y + shift.y);
      std::memcpy(row.data() + copyLeft * kPixelBytes,
                  from.data() + (copyLeft + shift.x) * kPixelBytes,
                  static_cast<std::size_t>(copyRight - copyLeft) * kPixelBytes);
    }
    std::fill(row.begin() + copyRight * kPixelBytes, row.begin() + target.right * kPixelBytes,
              std::byte{0});
  }
}

void BitmapViewPainter::DrawTransparent(const CExtBitmap& picture, Point dest,
                                        PackedColour keyColour, bool useKeyColour) {
  picture.DrawTransparent(m_target, dest.x, dest.y, keyColour, useKeyColour);
}

void BitmapViewPainter::DrawText(std::string_view text, const Rect& rect, unsigned format) {
  const bool bold = m_font.weight >= kFontWeightBold;
  const LineMetrics metrics = MetricsOf(m_font);
  const int left = AlignedLeft(rect, PixelTextWidth(text, bold), format);
  const int capTop = AlignedTop(rect, metrics.height, format) + metrics.ascent - kPixelCapHeight;
  const int strikes = bold ? 2 : 1;
  int x = left;
  for (const char character : text) {
    const GlyphSpan span = InkSpanOf(character);
    const PixelGlyph& glyph = GlyphOf(character);
    for (int row = 0; row < kPixelGlyphRows; ++row) {
      const int y = capTop + row;
      if (y < rect.top || y >= rect.bottom) continue;
      for (int column = 0; column < span.width; ++column) {
        if ((glyph[row] & 0x10 >> (span.first + column)) == 0) continue;
        for (int strike = 0; strike < strikes; ++strike) {
          const int px = x + column + strike;
          if (px >= rect.left && px < rect.right) m_target.SetPixelValue(px, y, m_textColour);
        }
      }
    }
    x += span.width + kGlyphGap + (bold ? 1 : 0);
  }
}
