#include <gtest/gtest.h>

#include <vector>

#include "screen/ext_bitmap.h"

namespace {

constexpr PackedColour kA = 0x010203, kB = 0x040506, kC = 0x070809, kD = 0x0A0B0C;

CExtBitmap Solid(int width, int height, PackedColour colour) {
  const std::vector<PackedColour> pixels(static_cast<std::size_t>(width) * height, colour);
  return CExtBitmap(width, height, pixels);
}

TEST(ExtBitmap, StoresRowsBottomUpAsBlueGreenRed) {
  const CExtBitmap bitmap(2, 2, std::vector<PackedColour>{kA, kB, kC, kD});
  EXPECT_LT(bitmap.Row(1).data(), bitmap.Row(0).data()) << "the bottom row comes first in memory";
  const std::span<const std::byte> top = bitmap.Row(0);
  EXPECT_EQ(top[0], std::byte{0x01}) << "blue first";
  EXPECT_EQ(top[1], std::byte{0x02});
  EXPECT_EQ(top[2], std::byte{0x03}) << "red third";
}

TEST(ExtBitmap, GetPixelValueAddressesByByteIndexOnly) {
  // Top row A B, bottom row C D; in memory: C D A B.
  const CExtBitmap bitmap(2, 2, std::vector<PackedColour>{kA, kB, kC, kD});
  struct Case {
    int x, y;
    PackedColour expected;
  };
  const Case cases[] = {
      {0, 0, kA},              // the third group in memory
      {0, 1, kC},              // the first group
      {1, 0, kB},              // the last group
      {1, 1, kD}, {2, 1, kA},  // past the row's end: the first pixel of the row above
      {2, 0, 0},               // past the buffer's end
      {-1, 1, 0},              // before the buffer's start
      {0, -1, 0}, {0, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bitmap.GetPixelValue(c.x, c.y), c.expected) << "(" << c.x << ", " << c.y << ")";
  }
  EXPECT_EQ(CExtBitmap().GetPixelValue(0, 0), 0u) << "no bits";
}

TEST(ExtBitmap, MatchTemplateAt) {
  const CExtBitmap capture(3, 1, std::vector<PackedColour>{0x000000, 0xFFFFFF, 0x000403});
  struct Case {
    const char* name;
    std::vector<PackedColour> templatePixels;  // one row
    int dx;
    PackedColour key;
    double threshold;
    bool matches;
  };
  const Case cases[] = {
      {"exact match", {0x000000, 0xFFFFFF}, 0, 0xFF00FF, 0, true},
      {"a template of key colour only never matches", {0xFFFFFF, 0xFFFFFF}, 0, kWhite, 1000, false},
      {"distance equal to the threshold passes", {0x000000}, 2, kWhite, 5.0, true},
      {"distance just over the threshold fails", {0x000000}, 2, kWhite, 4.999, false},
      {"white template pixels are don't-care with a white key",
       {kWhite, kWhite, 0x000403},
       0,
       kWhite,
       0,
       true},
      {"with another key white template pixels count",
       {kWhite, kWhite, 0x000403},
       0,
       0xFF00FF,
       0,
       false},
      {"a white capture pixel under a non-key pixel counts", {0x000000}, 1, kWhite, 28, false},
      {"pixels beyond the capture read black", {0x000000, 0x000000}, 3, kWhite, 0, true},
  };
  for (const Case& c : cases) {
    const CExtBitmap pattern(static_cast<int>(c.templatePixels.size()), 1, c.templatePixels);
    EXPECT_EQ(pattern.MatchTemplateAt(capture, c.dx, 0, c.key, c.threshold), c.matches) << c.name;
  }
  EXPECT_FALSE(CExtBitmap().MatchTemplateAt(capture, 0, 0, kWhite, 1000)) << "empty template";
}

TEST(ExtBitmap, LoadFromResourceDecodesTheAnchor) {
  CExtBitmap anchor;
  ASSERT_TRUE(anchor.LoadFromResource(153));
  EXPECT_EQ(anchor.GetSize(), (Size{11, 11}));
  EXPECT_EQ(anchor.GetPixelValue(0, 0), PackColour(0xFF, 0xBE, 0x7F));
  EXPECT_EQ(anchor.GetPixelValue(10, 10), PackColour(0xDB, 0x95, 0x57));
  EXPECT_EQ(anchor.GetPixelValue(8, 6), PackColour(0xA8, 0x5C, 0x1E));
  EXPECT_EQ(anchor.GetSourceDepth(), 24);

  CExtBitmap missing;
  EXPECT_FALSE(missing.LoadFromResource(1));
  EXPECT_FALSE(missing.HasBits());
}

TEST(ExtBitmap, DeleteObjectEmptiesForAFreshFill) {
  CExtBitmap bitmap = Solid(4, 3, kA);
  bitmap.DeleteObject();
  EXPECT_FALSE(bitmap.HasBits());
  EXPECT_EQ(bitmap.GetSize(), (Size{0, 0}));
  EXPECT_TRUE(bitmap.LoadFromResource(130));
  EXPECT_EQ(bitmap.GetSize(), (Size{2, 2}));
}

}  // namespace
