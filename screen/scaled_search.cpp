#include "screen/scaled_search.h"

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBytesPerPixel = 4;

// Where each of count game pixels from first on is read, relative to the game's origin.
std::vector<int> SamplePoints(const DisplayScale& scale, int first, int count) {
  std::vector<int> points(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    points[static_cast<std::size_t>(i)] = scale.SamplePoint(first + i);
  return points;
}

bool PixelMatches(const std::byte* image, const std::byte* pattern, int tolerance) {
  for (int channel = 0; channel < 3; ++channel) {
    const int difference = static_cast<int>(image[channel]) - static_cast<int>(pattern[channel]);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

bool IsPaletteImage(const CExtBitmap& bitmap) {
  return bitmap.GetSourceDepth() > 0 && bitmap.GetSourceDepth() <= kPaletteDepth;
}

// The template and the image's sample points for one scale.
class ScaledMatcher {
 public:
  ScaledMatcher(const CExtBitmap& image, const CExtBitmap& pattern, Point patternInGame,
                const DisplayScale& scale, int tolerance)
      : m_image(image),
        m_pattern(pattern),
        m_columns(SamplePoints(scale, patternInGame.x, pattern.GetSize().width)),
        m_rows(SamplePoints(scale, patternInGame.y, pattern.GetSize().height)),
        m_tolerance(tolerance) {}

  // The origins at which every sample point lies inside the image, along one axis.
  static int FirstOrigin(const std::vector<int>& points) { return -points.front(); }
  static int LastOrigin(const std::vector<int>& points, int extent) {
    return extent - 1 - points.back();
  }

  bool Search(Point& origin) const {
    const Size size = m_image.GetSize();
    for (int y = FirstOrigin(m_rows); y <= LastOrigin(m_rows, size.height); ++y) {
      for (int x = FirstOrigin(m_columns); x <= LastOrigin(m_columns, size.width); ++x) {
        if (MatchesAt(x, y)) {
          origin = {x, y};
          return true;
        }
      }
    }
    return false;
  }

 private:
  // Row by row, with the first pixel first: most origins fail there.
  bool MatchesAt(int x, int y) const {
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
      const std::byte* imageRow = m_image.Row(y + m_rows[row]).data();
      const std::byte* patternRow = m_pattern.Row(static_cast<int>(row)).data();
      for (std::size_t column = 0; column < m_columns.size(); ++column) {
        if (!PixelMatches(imageRow + (x + m_columns[column]) * kBytesPerPixel,
                          patternRow + column * kBytesPerPixel, m_tolerance)) {
          return false;
        }
      }
    }
    return true;
  }

  const CExtBitmap& m_image;
  const CExtBitmap& m_pattern;
  const std::vector<int> m_columns;
  const std::vector<int> m_rows;
  const int m_tolerance;
};

}  // namespace

bool SearchScaledPattern(const CExtBitmap& image, const CExtBitmap& pattern, Point patternInGame,
                         DisplayScale scale, int tolerance, Point& origin) {
  if (!image.HasBits() || !pattern.HasBits()) return false;
  const int exactTolerance = IsPaletteImage(image) || IsPaletteImage(pattern) ? 0 : tolerance;
  return ScaledMatcher(image, pattern, patternInGame, scale, exactTolerance).Search(origin);
}
