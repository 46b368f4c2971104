#include <gtest/gtest.h>

#include <vector>

#include "screen/ext_bitmap.h"

namespace {

constexpr PackedColour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kGrey = 0x808080;
constexpr PackedColour kBlack = 0x000000, kWhite = 0xFFFFFF;

CExtBitmap Solid(int width, int height, PackedColour colour) {
  return CExtBitmap(width, height,
                    std::vector<PackedColour>(static_cast<std::size_t>(width) * height, colour));
}

// A 3 x 1 picture over a grey 3 x 1 target at (0, 0); the target's three pixels afterwards.
std::vector<PackedColour> DrawRow(const CExtBitmap& picture, PackedColour key, bool useKey) {
  CExtBitmap target = Solid(3, 1, kGrey);
  picture.DrawTransparent(target, 0, 0, key, useKey);
  return {target.GetPixelValue(0, 0), target.GetPixelValue(1, 0), target.GetPixelValue(2, 0)};
}

TEST(TransparentDrawing, KeyColourComesFromThePictureOrTheCaller) {
  const CExtBitmap redCornered(3, 1, std::vector<PackedColour>{kRed, kGreen, kRed});
  const CExtBitmap greenCornered(3, 1, std::vector<PackedColour>{kGreen, kBlack, kBlue});
  struct Case {
    const char* name;
    const CExtBitmap& picture;
    PackedColour key;
    bool useKey;
    std::vector<PackedColour> expected;
  };
  const Case cases[] = {
      {"own key: the top-left red is transparent wherever it shows",
       redCornered,
       kBlack,
       false,
       {kGrey, kGreen, kGrey}},
      {"black key: black is transparent, the green top-left is drawn",
       greenCornered,
       kBlack,
       true,
       {kGreen, kGrey, kBlue}},
      {"own key ignores the colour passed in",
       greenCornered,
       kBlack,
       false,
       {kGrey, kBlack, kBlue}},
      {"a key the picture does not show draws every pixel",
       redCornered,
       kBlue,
       true,
       {kRed, kGreen, kRed}},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawRow(c.picture, c.key, c.useKey), c.expected) << c.name;
}

TEST(TransparentDrawing, MaskMarksExactlyTheKeyColour) {
  const CExtBitmap picture(2, 2, std::vector<PackedColour>{kRed, kGreen, 0x0000FE, kRed});
  const ColourMask own = picture.CreateColourMask(kGreen, false);
  EXPECT_EQ(own.width, 2);
  EXPECT_EQ(own.height, 2);
  EXPECT_EQ(own.bits, (std::vector<std::uint8_t>{1, 0, 0, 1})) << "a near miss is not the key";
  EXPECT_EQ(picture.CreateColourMask(kGreen, true).bits, (std::vector<std::uint8_t>{0, 1, 0, 0}));
  EXPECT_TRUE(CExtBitmap().CreateColourMask(kBlack, false).bits.empty());
}

// Each target pixel becomes ((target ^ picture) & m) ^ picture, m being the background colour
// where the mask is set and the text colour where it is not.
TEST(TransparentDrawing, MaskColoursDecideWhatSurvives) {
  struct Case {
    PackedColour text, back;
    PackedColour expectedAtKey, expectedElsewhere;
  };
  // Target grey 0x808080 under a picture of key blue then green.
  const Case cases[] = {
      {kBlack, kWhite, kGrey, kGreen},       // the usual colours: target at the key
      {kWhite, kBlack, kBlue, kGrey},        // swapped: the picture only at the key
      {kBlack, 0x00FFFF, 0xFF8080, kGreen},  // blue channel from the picture at the key
      {0x0000FF, kWhite, kGrey, 0x00FF80},   // red channel from the target elsewhere
  };
  for (const Case& c : cases) {
    CExtBitmap picture(2, 1, std::vector<PackedColour>{kBlue, kGreen});
    picture.m_crMaskText = c.text;
    picture.m_crMaskBack = c.back;
    CExtBitmap target = Solid(2, 1, kGrey);
    picture.DrawTransparent(target, 0, 0, 0, false);
    EXPECT_EQ(target.GetPixelValue(0, 0), c.expectedAtKey) << std::hex << c.text << " " << c.back;
    EXPECT_EQ(target.GetPixelValue(1, 0), c.expectedElsewhere) << std::hex << c.text;
  }
}

TEST(TransparentDrawing, ClipsToTheTarget) {
  const CExtBitmap picture(2, 2, std::vector<PackedColour>{kWhite, kRed, kGreen, kBlue});
  CExtBitmap target = Solid(2, 2, kGrey);
  picture.DrawTransparent(target, 1, -1, kWhite, true);
  EXPECT_EQ(target.GetPixelValue(1, 0), kGreen) << "the picture's lower-left lands top-right";
  EXPECT_EQ(target.GetPixelValue(0, 0), kGrey);
  EXPECT_EQ(target.GetPixelValue(1, 1), kGrey);
  picture.DrawTransparent(target, -5, 7, kWhite, true);  // wholly outside: nothing happens
  EXPECT_EQ(target.GetPixelValue(0, 1), kGrey);
}

}  // namespace
