#include "screen/pattern_search.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

int s_nColourTolerance = 0;
CExtBitmap s_hWindowCapture;

namespace {

constexpr int kBytesPerPixel = 4;

// Whether the first `pixels` pixels of two rows agree within tolerance in blue, green and red.
bool RowMatches(const std::byte* image, const std::byte* pattern, int pixels, int tolerance) {
  for (int x = 0; x < pixels * kBytesPerPixel; x += kBytesPerPixel) {
    for (int channel = 0; channel < 3; ++channel) {
      const int difference =
          static_cast<int>(image[x + channel]) - static_cast<int>(pattern[x + channel]);
      if (std::abs(difference) > tolerance) return false;
    }
  }
  return true;
}

bool IsPaletteImage(const CExtBitmap& bitmap) {
  return bitmap.GetSourceDepth() > 0 && bitmap.GetSourceDepth() <= kPaletteDepth;
}

// Copies the part of source that lies inside area (source coordinates) into a new bitmap of
// area's size; the rest stays black.
CExtBitmap CutArea(const CExtBitmap& source, const Rect& area) {
  const Size size = source.GetSize();
  std::vector<PackedColour> pixels(static_cast<std::size_t>(area.Width()) * area.Height(), 0);
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, size.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, size.width); ++x) {
      pixels[static_cast<std::size_t>(y - area.top) * area.Width() + (x - area.left)] =
          source.GetPixelValue(x, y);
    }
  }
  return CExtBitmap(area.Width(), area.Height(), pixels, source.GetSourceDepth());
}

}  // namespace

CExtBitmap LoadTemplate(int id) {
  CExtBitmap bitmap;
  bitmap.LoadFromResource(id);
  return bitmap;
}

Size GetBitmapSize(const CExtBitmap& bitmap) { return bitmap.GetSize(); }

bool CaptureWindowArea(const Platform& platform, WindowHandle window) {
  Rect rect;
  s_hWindowCapture.DeleteObject();
  if (!platform.windows.GetWindowRect(window, rect)) return false;
  // The window's exclusive right and bottom edges taken as included: one pixel more each way.
  s_hWindowCapture = GrabRegion(platform, platform.windows.GetDesktopWindow(), rect.left, rect.top,
                                rect.right, rect.bottom);
  return s_hWindowCapture.HasBits();
}

CExtBitmap GrabRegion(const Platform& platform, WindowHandle window, int left, int top,
                      int rightIncluded, int bottomIncluded) {
  const Rect area = InclusiveRect{left, top, rightIncluded, bottomIncluded}.ToRect();
  if (area.IsEmpty()) return {};
  if (window != platform.windows.GetDesktopWindow()) return CutArea(s_hWindowCapture, area);
  CExtBitmap grab;
  int bitsPerPixel = 0;
  grab.GrabScreenRect(platform.capture, area, bitsPerPixel);
  return grab;
}

CExtBitmap GrabWindowRegion(const Platform& platform, const Rect& windowRect,
                            const InclusiveRect& region) {
  const Rect area = region.ToRect();
  if (area.IsEmpty()) return {};
  // The window's area as CaptureWindowArea reads it, right and bottom edges included.
  const Rect windowArea{0, 0, windowRect.Width() + 1, windowRect.Height() + 1};
  const Rect shown = area.Intersect(windowArea);
  CExtBitmap grab;
  if (!shown.IsEmpty()) {
    int bitsPerPixel = 0;
    grab.GrabScreenRect(platform.capture,
                        {windowRect.left + shown.left, windowRect.top + shown.top,
                         windowRect.left + shown.right, windowRect.top + shown.bottom},
                        bitsPerPixel);
    if (shown == area && grab.HasBits()) return grab;
  }
  // Part of the region lies past the window's area: the grab is put in place on black.
  return CutArea(grab, {area.left - shown.left, area.top - shown.top, area.right - shown.left,
                        area.bottom - shown.top});
}

bool SearchPattern(const CExtBitmap& image, const CExtBitmap& pattern, Point& found) {
  const Size imageSize = image.GetSize();
  const Size patternSize = pattern.GetSize();
  if (!image.HasBits() || !pattern.HasBits()) return false;
  if (patternSize.width > imageSize.width || patternSize.height > imageSize.height) return false;
  const int tolerance = IsPaletteImage(image) || IsPaletteImage(pattern) ? 0 : s_nColourTolerance;

  const std::byte* firstPatternRow = pattern.Row(0).data();
  for (int y0 = 0; y0 <= imageSize.height - patternSize.height; ++y0) {
    const std::byte* imageRow = image.Row(y0).data();
    for (int x0 = 0; x0 <= imageSize.width - patternSize.width; ++x0) {
      const std::byte* candidate = imageRow + x0 * kBytesPerPixel;
      // Most positions fail at the first pixel; test it before walking the rows.
      if (!RowMatches(candidate, firstPatternRow, 1, tolerance)) continue;
      int row = 0;
      while (row < patternSize.height &&
             RowMatches(image.Row(y0 + row).data() + x0 * kBytesPerPixel, pattern.Row(row).data(),
                        patternSize.width, tolerance)) {
        ++row;
      }
      if (row == patternSize.height) {
        found = {x0 + patternSize.width / 2, y0 + patternSize.height / 2};
        return true;
      }
    }
  }
  return false;
}

bool FindTemplateInRegion(const Platform& platform, WindowHandle window, const CExtBitmap& pattern,
                          Point& found, const InclusiveRect& region) {
  return FindTemplateInPicture(
      GrabRegion(platform, window, region.left, region.top, region.right, region.bottom), pattern,
      found, region);
}

bool FindTemplateInPicture(const CExtBitmap& picture, const CExtBitmap& pattern, Point& found,
                           const InclusiveRect& region) {
  if (!SearchPattern(picture, pattern, found)) return false;
  found.x += region.left;
  found.y += region.top;
  return true;
}

bool FindTemplate(const Platform& platform, WindowHandle window, int id, Point& found,
                  const InclusiveRect& region) {
  return FindTemplateInRegion(platform, window, LoadTemplate(id), found, region);
}
