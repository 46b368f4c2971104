#include "tests/browser/area_check.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/layout.h"
#include "game/renderer.h"
#include "screen/colour.h"
#include "screen/pattern_search.h"

namespace browser_test {

namespace {

constexpr int kAnchorTemplate = 153;

CExtBitmap ToBitmap(const ScreenImage& screen) {
  std::vector<PackedColour> packed(screen.pixels.size());
  for (std::size_t i = 0; i < packed.size(); ++i) {
    const std::uint32_t pixel = screen.pixels[i];
    packed[i] = PackColour(static_cast<int>(pixel >> 16 & 0xFF),
                           static_cast<int>(pixel >> 8 & 0xFF), static_cast<int>(pixel & 0xFF));
  }
  return CExtBitmap(screen.width, screen.height, packed);
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", value);
  return text;
}

}  // namespace

std::optional<Point> FindGameArea(const ScreenImage& screen) {
  static const CExtBitmap anchor = LoadTemplate(kAnchorTemplate);
  s_nColourTolerance = 0;
  Point centre;
  if (!SearchPattern(ToBitmap(screen), anchor, centre)) return std::nullopt;
  const glimfield::Box& box = glimfield::kAnchor;
  const int anchorX = (box.left + box.right) / 2;
  const int anchorY = (box.top + box.bottom) / 2;
  return Point{centre.x - anchorX, centre.y - anchorY};
}

std::string AreaDifference::Describe() const {
  if (count == 0) return "the game area matches";
  std::ostringstream text;
  text << count << " pixels differ; the first at game (" << first.x << ", " << first.y
       << "): expected " << Hex(expected) << ", shown " << Hex(actual);
  return text.str();
}

std::vector<std::uint32_t> RenderScene(const glimfield::Scene& scene) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(glimfield::kAreaWidth) *
                                    glimfield::kAreaHeight);
  glimfield::Render(scene, pixels);
  return pixels;
}

std::vector<std::uint32_t> CutArea(const ScreenImage& screen, Point topLeft) {
  std::vector<std::uint32_t> area(static_cast<std::size_t>(glimfield::kAreaWidth) *
                                  glimfield::kAreaHeight);
  for (int y = 0; y < glimfield::kAreaHeight; ++y) {
    for (int x = 0; x < glimfield::kAreaWidth; ++x) {
      const int screenX = topLeft.x + x;
      const int screenY = topLeft.y + y;
      const bool onScreen =
          screenX >= 0 && screenY >= 0 && screenX < screen.width && screenY < screen.height;
      area[static_cast<std::size_t>(y) * glimfield::kAreaWidth + x] =
          onScreen ? screen.At(screenX, screenY) : 0;
    }
  }
  return area;
}

AreaDifference CompareArea(const ScreenImage& screen, Point topLeft,
                           const std::vector<std::uint32_t>& expected) {
  const std::vector<std::uint32_t> shown = CutArea(screen, topLeft);
  AreaDifference difference;
  for (int y = 0; y < glimfield::kAreaHeight; ++y) {
    for (int x = 0; x < glimfield::kAreaWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * glimfield::kAreaWidth + x;
      const int screenX = topLeft.x + x;
      const int screenY = topLeft.y + y;
      const bool onScreen =
          screenX >= 0 && screenY >= 0 && screenX < screen.width && screenY < screen.height;
      if (onScreen && shown[i] == expected[i]) continue;
      if (difference.count++ == 0) {
        difference.first = {x, y};
        difference.expected = expected[i];
        difference.actual = shown[i];
      }
    }
  }
  return difference;
}

bool WritePpm(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
  std::ofstream file(path, std::ios::binary);
  file << "P6\n" << width << " " << height << "\n255\n";
  for (const std::uint32_t pixel : pixels) {
    const char rgb[3] = {static_cast<char>(pixel >> 16 & 0xFF),
                         static_cast<char>(pixel >> 8 & 0xFF), static_cast<char>(pixel & 0xFF)};
    file.write(rgb, sizeof rgb);
  }
  return static_cast<bool>(file);
}

}  // namespace browser_test
