#include <gtest/gtest.h>

#include "model/bitmap_view_painter.h"
#include "screen/pixel_font.h"

namespace {

constexpr PackedColour kInk = 0x123456;

// The bounding box of the ink drawn for the text in a 40 x 30 bitmap.
Rect InkBox(std::string_view text, const Rect& rect, unsigned format, int weight) {
  CExtBitmap target(40, 30);
  BitmapViewPainter painter(target);
  painter.SelectFont({"Arial", -13, weight, false});
  painter.SetTextColour(kInk);
  painter.DrawText(text, rect, format);
  Rect box{1000, 1000, -1, -1};
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (target.GetPixelValue(x, y) != kInk) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
             std::max(box.bottom, y + 1)};
    }
  }
  return box;
}

TEST(TextDrawing, AlignsTheLineByItsFlags) {
  using namespace text_format;
  const Rect rect{5, 4, 35, 26};
  const int width = PixelTextWidth("10", false);
  struct Case {
    unsigned format;
    int left;
  };
  for (const Case c :
       {Case{kLeft, 5}, Case{kCenter, 5 + (30 - width) / 2}, Case{kRight, 35 - width}}) {
    const Rect box = InkBox("10", rect, c.format | kSingleLine, 400);
    EXPECT_EQ(box.left, c.left) << c.format;
    EXPECT_EQ(box.Width(), width) << c.format;
  }
  const Rect top = InkBox("10", rect, kSingleLine, 400);
  const Rect middle = InkBox("10", rect, kVCenter | kSingleLine, 400);
  const Rect bottom = InkBox("10", rect, kBottom | kSingleLine, 400);
  EXPECT_EQ(top.Height(), kPixelCapHeight);
  EXPECT_LT(top.top, middle.top);
  EXPECT_LT(middle.top, bottom.top);
  EXPECT_LE(bottom.bottom, rect.bottom);
}

TEST(TextDrawing, BoldWidensEachGlyphByOneColumn) {
  const Rect rect{0, 0, 40, 30};
  EXPECT_EQ(InkBox("Best", rect, 0, 700).Width(), InkBox("Best", rect, 0, 400).Width() + 4);
}

TEST(TextDrawing, ClipsToItsRectangle) {
  const Rect narrow{2, 2, 8, 30};
  const Rect box = InkBox("Tokens: 150", narrow, 0, 700);
  EXPECT_GE(box.left, narrow.left);
  EXPECT_LE(box.right, narrow.right);
  EXPECT_EQ(InkBox("x", {10, 10, 10, 20}, 0, 400).right, -1) << "an empty rectangle draws nothing";
}

TEST(TextDrawing, UnknownCharactersShowABox) {
  EXPECT_EQ(GlyphOf('\x7f'), GlyphOf('\x01'));
  EXPECT_NE(GlyphOf('\x7f'), GlyphOf(' '));
  EXPECT_EQ(PixelTextWidth(" ", false), kBlankAdvance);
}

}  // namespace
