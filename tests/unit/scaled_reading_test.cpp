#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "screen/display_scale.h"
#include "screen/game_projection.h"
#include "screen/pattern_search.h"
#include "screen/scaled_search.h"

namespace {

constexpr PackedColour kPage = PackColour(228, 228, 228);
constexpr DisplayScale kScales[] = {{1, 1}, {5, 4}, {3, 2}, {7, 4}, {2, 1}, {55, 48}};

// A game picture of distinct colours, so that any pixel read from the wrong place shows.
std::vector<PackedColour> GamePixels(Size size) {
  std::vector<PackedColour> pixels;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) pixels.push_back(PackColour(x * 7, y * 5, (x + y) * 3));
  }
  return pixels;
}

// The game picture as a browser shows it on a scaled display: every screen pixel shows the game
// pixel under its own middle (nearest-neighbour), the game's top-left at origin on a page.
CExtBitmap ShownAtScale(const std::vector<PackedColour>& game, Size gameSize, DisplayScale scale,
                        Point origin, Size screen) {
  const double factor = static_cast<double>(scale.numerator) / scale.denominator;
  std::vector<PackedColour> pixels;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const int gx = static_cast<int>((x - origin.x + 0.5) / factor + 1000) - 1000;
      const int gy = static_cast<int>((y - origin.y + 0.5) / factor + 1000) - 1000;
      const bool onGame = gx >= 0 && gy >= 0 && gx < gameSize.width && gy < gameSize.height;
      pixels.push_back(onGame ? game[static_cast<std::size_t>(gy * gameSize.width + gx)] : kPage);
    }
  }
  return CExtBitmap(screen.width, screen.height, pixels);
}

CExtBitmap Cut(const CExtBitmap& picture, const Rect& area) {
  std::vector<PackedColour> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(picture.GetPixelValue(x, y));
  }
  return CExtBitmap(area.Width(), area.Height(), pixels);
}

std::vector<PackedColour> PixelsOf(const CExtBitmap& picture) {
  std::vector<PackedColour> pixels;
  const Size size = picture.GetSize();
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) pixels.push_back(picture.GetPixelValue(x, y));
  }
  return pixels;
}

TEST(DisplayScaleTest, ComesFromTheDesktopsDotsPerInch) {
  struct Case {
    int dpi;
    DisplayScale scale;
  };
  const Case cases[] = {{96, {1, 1}},  {120, {5, 4}},   {144, {3, 2}}, {168, {7, 4}},
                        {192, {2, 1}}, {110, {55, 48}}, {72, {1, 1}},  {0, {1, 1}},
                        {-5, {1, 1}},  {480, {5, 1}},   {481, {1, 1}}};
  for (const Case& c : cases) EXPECT_EQ(ScaleFromDpi(c.dpi), c.scale) << c.dpi;

  const std::vector<DisplayScale> common{{5, 4}, {3, 2}, {7, 4}, {2, 1}};
  EXPECT_EQ(CandidateScales(96), common);
  EXPECT_EQ(CandidateScales(144), common) << "a reported common scale is not tried twice";
  const std::vector<DisplayScale> reportedFirst{{55, 48}, {5, 4}, {3, 2}, {7, 4}, {2, 1}};
  EXPECT_EQ(CandidateScales(110), reportedFirst);
}

TEST(GameProjectionTest, ReadsEveryGamePixelBackFromItsPictureAtEachScale) {
  const Size gameSize{60, 40};
  const std::vector<PackedColour> game = GamePixels(gameSize);
  const Rect areas[] = {{0, 0, 60, 40}, {13, 7, 41, 33}, {59, 39, 60, 40}};
  for (const DisplayScale& scale : kScales) {
    const GameProjection projection{{9, 4}, scale};
    const CExtBitmap screen = ShownAtScale(game, gameSize, scale, projection.origin, {140, 100});
    for (const Rect& area : areas) {
      const Rect shown = projection.ToWindow(area);
      const CExtBitmap read = projection.SampleDown(Cut(screen, shown), area);
      ASSERT_EQ(read.GetSize(), (Size{area.Width(), area.Height()}));
      const std::vector<PackedColour> expected =
          PixelsOf(Cut(CExtBitmap(gameSize.width, gameSize.height, game), area));
      EXPECT_EQ(PixelsOf(read), expected) << scale.numerator << "/" << scale.denominator << " area "
                                          << area.left << "," << area.top;
    }
    // A browser places the pointer by its pixel's top-left corner: a click lands on the game
    // pixel under that corner.
    const double factor = static_cast<double>(scale.numerator) / scale.denominator;
    for (int g = 0; g < gameSize.width; ++g) {
      const Point click = projection.ClickPoint(Point{g, g % gameSize.height});
      EXPECT_EQ(static_cast<int>((click.x - projection.origin.x) / factor), g);
      EXPECT_EQ(static_cast<int>((click.y - projection.origin.y) / factor), g % gameSize.height);
    }
  }
}

TEST(ScaledSearchTest, FindsTheGamesOriginFromTheAnchorDrawnAtEachScale) {
  const CExtBitmap anchor = LoadTemplate(153);
  ASSERT_TRUE(anchor.HasBits());
  // A game picture with the anchor at (30, 20), shown on a page at a scale.
  const Size gameSize{60, 45};
  std::vector<PackedColour> game(static_cast<std::size_t>(gameSize.width) * gameSize.height,
                                 PackColour(200, 120, 60));
  const Point anchorAt{30, 20};
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 11; ++x) {
      game[static_cast<std::size_t>((anchorAt.y + y) * gameSize.width + anchorAt.x + x)] =
          anchor.GetPixelValue(x, y);
    }
  }
  for (const DisplayScale& scale : kScales) {
    for (const Point origin : {Point{17, 23}, Point{0, 0}, Point{-20, -15}}) {
      const CExtBitmap screen = ShownAtScale(game, gameSize, scale, origin, {160, 130});
      Point found{-999, -999};
      ASSERT_TRUE(SearchScaledPattern(screen, anchor, anchorAt, scale, 25, found))
          << scale.numerator << "/" << scale.denominator;
      EXPECT_EQ(found, origin) << scale.numerator << "/" << scale.denominator;
    }
  }
  // The anchor drawn at 3/2 is not taken for one drawn at 5/4 or 2, nor for a blank page.
  const CExtBitmap at150 = ShownAtScale(game, gameSize, {3, 2}, {10, 10}, {160, 130});
  Point found;
  EXPECT_FALSE(SearchScaledPattern(at150, anchor, anchorAt, {5, 4}, 25, found));
  EXPECT_FALSE(SearchScaledPattern(at150, anchor, anchorAt, {2, 1}, 25, found));
  EXPECT_FALSE(SearchScaledPattern(CExtBitmap(160, 130), anchor, anchorAt, {3, 2}, 25, found));
}

}  // namespace
