#include <gtest/gtest.h>

#include <vector>

#include "screen/pattern_search.h"

namespace {

constexpr PackedColour kBackground = PackColour(10, 20, 30);

// A picture of the given size in the background colour with copies of the pattern, whose top
// left corners are at the given points, and optionally changed by `shift` in some channels.
class Canvas {
 public:
  Canvas(int width, int height)
      : m_width(width), m_pixels(static_cast<std::size_t>(width) * height, kBackground) {}

  Canvas& Stamp(const CExtBitmap& pattern, Point at, PackedColour shift = 0) {
    const Size size = pattern.GetSize();
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        m_pixels[static_cast<std::size_t>(at.y + y) * m_width + at.x + x] =
            pattern.GetPixelValue(x, y) + shift;
      }
    }
    return *this;
  }

  CExtBitmap Bitmap(int depth = 32) const {
    return CExtBitmap(m_width, static_cast<int>(m_pixels.size()) / m_width, m_pixels, depth);
  }

 private:
  int m_width;
  std::vector<PackedColour> m_pixels;
};

// Restores the tolerance whatever a test does with it.
class PatternSearchTest : public ::testing::Test {
 protected:
  void TearDown() override { s_nColourTolerance = 0; }
  const CExtBitmap m_anchor = LoadTemplate(153);
};

TEST_F(PatternSearchTest, FindsTheCentreOfTheFirstMatchInRasterOrder) {
  ASSERT_EQ(GetBitmapSize(m_anchor), (Size{11, 11}));
  struct Case {
    const char* name;
    Size canvas;
    std::vector<Point> stamps;
    bool found;
    Point centre;
  };
  const Case cases[] = {
      {"an 11 x 11 match at (40, 30)", {100, 80}, {{40, 30}}, true, {45, 35}},
      {"a template as large as the image", {11, 11}, {{0, 0}}, true, {5, 5}},
      {"two matches in a row: the left one", {100, 40}, {{60, 5}, {20, 5}}, true, {25, 10}},
      {"a match higher up beats one further left", {100, 60}, {{2, 40}, {80, 3}}, true, {85, 8}},
      {"at the last row and column", {50, 40}, {{39, 29}}, true, {44, 34}},
      {"nothing there", {50, 40}, {}, false, {}},
      {"image narrower than the template", {10, 40}, {}, false, {}},
      {"image shorter than the template", {40, 10}, {}, false, {}},
  };
  for (const Case& c : cases) {
    Canvas canvas(c.canvas.width, c.canvas.height);
    for (Point stamp : c.stamps) canvas.Stamp(m_anchor, stamp);
    Point found{-1, -1};
    EXPECT_EQ(SearchPattern(canvas.Bitmap(), m_anchor, found), c.found) << c.name;
    if (c.found) {
      EXPECT_EQ(found, c.centre) << c.name;
    }
  }
}

TEST_F(PatternSearchTest, EvenSizesReportThePixelRightOfAndBelowTheMiddle) {
  const CExtBitmap pattern(4, 2, std::vector<PackedColour>{1, 2, 3, 4, 5, 6, 7, 8});
  Point found;
  ASSERT_TRUE(SearchPattern(Canvas(20, 10).Stamp(pattern, {3, 6}).Bitmap(), pattern, found));
  EXPECT_EQ(found, (Point{5, 7}));
}

TEST_F(PatternSearchTest, ComparesEachChannelWithinTheTolerance) {
  struct Case {
    const char* name;
    int tolerance;
    PackedColour shift;  // added to every pixel of the copy
    bool found;
  };
  const Case cases[] = {
      {"exact copy at tolerance 0", 0, 0, true},
      {"one channel off by 1 at tolerance 0", 0, PackColour(0, 1, 0), false},
      {"25 in every channel at tolerance 25", 25, PackColour(25, 25, 25), true},
      {"26 in one channel at tolerance 25", 25, PackColour(0, 0, 26), false},
  };
  // Dark enough that the shifted channels never overflow into the next one.
  std::vector<PackedColour> dark(121);
  for (std::size_t i = 0; i < dark.size(); ++i) dark[i] = PackColour(int(i), 100, 200 - int(i));
  const CExtBitmap pattern(11, 11, dark);
  for (const Case& c : cases) {
    s_nColourTolerance = c.tolerance;
    Point found;
    const CExtBitmap image = Canvas(40, 30).Stamp(pattern, {7, 9}, c.shift).Bitmap();
    EXPECT_EQ(SearchPattern(image, pattern, found), c.found) << c.name;
  }
}

TEST_F(PatternSearchTest, PaletteDisplaysNeedExactColours) {
  s_nColourTolerance = 25;
  Point found;
  const CExtBitmap exact = Canvas(40, 30).Stamp(m_anchor, {7, 9}).Bitmap(8);
  EXPECT_TRUE(SearchPattern(exact, m_anchor, found));
  const CExtBitmap near = Canvas(40, 30).Stamp(m_anchor, {7, 9}, PackColour(0, 0, 1)).Bitmap(8);
  EXPECT_FALSE(SearchPattern(near, m_anchor, found));
}

TEST_F(PatternSearchTest, APartialMatchResumesOneColumnRightWithTheFirstRow) {
  // At (5, 5) every row but the last matches; the whole copy further right on the same rows is
  // the first match, ahead of the whole copy further down.
  Canvas canvas(60, 40);
  canvas.Stamp(m_anchor, {5, 5}).Stamp(CExtBitmap(11, 1, std::vector<PackedColour>(11)), {5, 15});
  canvas.Stamp(m_anchor, {30, 5}).Stamp(m_anchor, {5, 20});
  Point found;
  ASSERT_TRUE(SearchPattern(canvas.Bitmap(), m_anchor, found));
  EXPECT_EQ(found, (Point{35, 10}));
}

}  // namespace
