#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <functional>
#include <vector>

#include "model/bitmap_view_painter.h"
#include "qt/fonts.h"
#include "qt/qt_pictures.h"
#include "qt/qt_view_painter.h"
#include "tests/gui/gui_test_support.h"

namespace {

constexpr Size kTarget{24, 24};
constexpr PackedColour kGreen = PackColour(0, 255, 0);
constexpr PackedColour kRed = PackColour(200, 30, 40);

// A 5 x 4 picture of distinct colours whose top-left pixel is green and which has black
// pixels, so that either key leaves holes.
CExtBitmap Sample() {
  std::vector<PackedColour> pixels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) pixels.push_back(PackColour(40 * x + 10, 50 * y + 20, 90));
  }
  pixels[0] = kGreen;
  pixels[7] = kGreen;
  pixels[3] = 0;
  pixels[12] = 0;
  return CExtBitmap(5, 4, pixels);
}

// Paints on a two-coloured background, so that untouched pixels show.
void Background(ViewPainter& painter) {
  painter.FillRect({0, 0, kTarget.width, kTarget.height}, PackColour(30, 60, 200));
  painter.FillRect({0, 0, kTarget.width / 2, kTarget.height}, PackColour(250, 250, 240));
}

CExtBitmap PaintedByTheCore(const std::function<void(ViewPainter&)>& draw) {
  CExtBitmap target(kTarget.width, kTarget.height);
  BitmapViewPainter painter(target);
  Background(painter);
  draw(painter);
  return target;
}

QImage PaintedByQt(const std::function<void(ViewPainter&)>& draw, PictureCache& cache) {
  QImage image(kTarget.width, kTarget.height, QImage::Format_RGB32);
  QPainter qpainter(&image);
  QtViewPainter painter(qpainter, cache);
  Background(painter);
  draw(painter);
  return image;
}

TEST(QtViewPainter, DrawsPicturesAndFillsExactlyAsTheCorePainter) {
  const CExtBitmap sample = Sample();
  const CExtBitmap empty;
  struct Case {
    const char* name;
    std::function<void(ViewPainter&)> draw;
  };
  const Case cases[] = {
      {"fill",
       [](ViewPainter& p) {
         p.FillRect({3, 4, 9, 17}, kRed);
       }},
      {"fill over the edges",
       [](ViewPainter& p) {
         p.FillRect({-4, 20, 30, 40}, kRed);
       }},
      {"empty fill",
       [](ViewPainter& p) {
         p.FillRect({9, 4, 3, 17}, kRed);
       }},
      {"whole copy",
       [&](ViewPainter& p) {
         p.CopyPicture(sample, {2, 3}, {0, 0}, {5, 4});
       }},
      {"part copy",
       [&](ViewPainter& p) {
         p.CopyPicture(sample, {10, 1}, {2, 1}, {2, 2});
       }},
      {"copy beyond the picture",
       [&](ViewPainter& p) {
         p.CopyPicture(sample, {9, 9}, {3, 2}, {6, 5});
       }},
      {"copy from before the picture",
       [&](ViewPainter& p) {
         p.CopyPicture(sample, {9, 9}, {-2, -1}, {4, 4});
       }},
      {"copy over the target's edge",
       [&](ViewPainter& p) {
         p.CopyPicture(sample, {-2, 21}, {0, 0}, {5, 4});
       }},
      {"copy of an empty picture",
       [&](ViewPainter& p) {
         p.CopyPicture(empty, {4, 4}, {0, 0}, {6, 3});
       }},
      {"transparent, top-left key",
       [&](ViewPainter& p) {
         p.DrawTransparent(sample, {9, 5}, 0, false);
       }},
      {"transparent, black key",
       [&](ViewPainter& p) {
         p.DrawTransparent(sample, {9, 5}, 0, true);
       }},
      {"transparent, unused key",
       [&](ViewPainter& p) {
         p.DrawTransparent(sample, {9, 5}, kRed, true);
       }},
      {"transparent over the target's edge",
       [&](ViewPainter& p) {
         p.DrawTransparent(sample, {21, -2}, 0, false);
       }},
      {"transparent empty picture",
       [&](ViewPainter& p) {
         p.DrawTransparent(empty, {9, 5}, 0, false);
       }},
  };
  PictureCache cache;
  for (const Case& c : cases) {
    const CExtBitmap core = PaintedByTheCore(c.draw);
    EXPECT_TRUE(ShowsPicture(PaintedByQt(c.draw, cache), QRect(0, 0, kTarget.width, kTarget.height),
                             core, {0, 0}))
        << c.name;
  }
}

TEST(QtViewPainter, MapsTheTextFormatToQtAlignment) {
  using namespace text_format;
  struct Case {
    unsigned format;
    Qt::Alignment alignment;
  };
  const Case cases[] = {
      {kSingleLine, Qt::AlignLeft | Qt::AlignTop},
      {kCenter | kSingleLine, Qt::AlignHCenter | Qt::AlignTop},
      {kRight, Qt::AlignRight | Qt::AlignTop},
      {kVCenter | kSingleLine, Qt::AlignLeft | Qt::AlignVCenter},
      {kBottom, Qt::AlignLeft | Qt::AlignBottom},
      {kCenter | kVCenter | kSingleLine, Qt::AlignHCenter | Qt::AlignVCenter},
      {kRight | kBottom, Qt::AlignRight | Qt::AlignBottom},
  };
  for (const Case& c : cases) EXPECT_EQ(TextAlignment(c.format), c.alignment) << c.format;
}

// The box around every pixel that is not white.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (PixelOf(image, x, y) != kWhite) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QImage Text(std::string_view text, const Rect& rect, unsigned format) {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter qpainter(&image);
  PictureCache cache;
  QtViewPainter painter(qpainter, cache);
  painter.SelectFont(CreateViewFont("Arial", 10, true, false));
  painter.SetTextColour(0);
  painter.DrawText(text, rect, format);
  return image;
}

TEST(QtViewPainter, LaysTextIntoItsRectangleByTheFormat) {
  using namespace text_format;
  constexpr Rect kBox{10, 5, 50, 35};
  const QRect box = ToQRect(kBox);
  struct Case {
    unsigned format;
    std::function<bool(const QRect&)> placed;
  };
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  const Case cases[] = {
      {kSingleLine,
       [&](const QRect& ink) {
         return ink.left() <= box.left() + 2 && ink.top() <= box.top() + 4;
       }},
      {kCenter, [&](const QRect& ink) { return near(ink.center().x(), box.center().x()); }},
      {kRight, [&](const QRect& ink) { return ink.right() >= box.right() - 2; }},
      {kVCenter, [&](const QRect& ink) { return near(ink.center().y(), box.center().y()); }},
      {kBottom, [&](const QRect& ink) { return ink.bottom() >= box.bottom() - 5; }},
  };
  for (const Case& c : cases) {
    const QRect ink = InkBox(Text("8", kBox, c.format));
    ASSERT_FALSE(ink.isEmpty()) << c.format;
    EXPECT_TRUE(box.contains(ink)) << c.format;
    EXPECT_TRUE(c.placed(ink)) << c.format << " ink at " << ink.x() << "," << ink.y() << " "
                               << ink.width() << "x" << ink.height();
  }
}

TEST(QtViewPainter, ClipsTextToItsRectangle) {
  constexpr Rect kNarrow{12, 10, 30, 16};
  const QRect ink = InkBox(Text("WWWWWWWWWW", kNarrow, text_format::kCenter));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(ToQRect(kNarrow).contains(ink));
}

TEST(Fonts, ViewFontsBecomeQtFontsOfTheirPixelHeight) {
  struct Case {
    ViewFont font;
    int pixelSize;
    QFont::Weight weight;
  };
  const Case cases[] = {
      {{"MS Sans Serif", -11, kFontWeightNormal, false}, 11, QFont::Normal},
      {{"Arial", -13, kFontWeightBold, false}, 13, QFont::Bold},
      {{"Arial", -13, kFontWeightThin, true}, 13, QFont::Thin},
  };
  for (const Case& c : cases) {
    const QFont font = ToQFont(c.font);
    EXPECT_EQ(font.family().toStdString(), c.font.face);
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.weight(), c.weight);
    EXPECT_EQ(font.italic(), c.font.italic);
    EXPECT_EQ(font.hintingPreference(), QFont::PreferFullHinting);
  }
}

TEST(Fonts, TheDesignFacesResolveToTheSubstituteAtFixedPixelHeights) {
  ASSERT_TRUE(InstallFontSubstitutions()) << "fonts-liberation2 is not installed";
  struct Case {
    ViewFont font;
    int pixelSize;
    bool bold;
  };
  const Case cases[] = {{CreateViewFont("MS Sans Serif", 8, false, false), 11, false},
                        {CreateViewFont("Arial", 10, true, false), 13, true},
                        {CreateViewFont("Arial", 10, false, false), 13, false}};
  for (const Case& c : cases) {
    const QFontInfo info(ToQFont(c.font));
    EXPECT_EQ(info.family(), kSubstituteFace) << c.font.face;
    EXPECT_EQ(info.pixelSize(), c.pixelSize) << c.font.face;
    EXPECT_EQ(info.bold(), c.bold) << c.font.face;
  }
}

TEST(PictureCache, ConvertsAPictureOnceUntilItsPixelsChange) {
  CExtBitmap picture = Sample();
  PictureCache cache;
  const QImage first = cache.Opaque(picture);
  EXPECT_EQ(PixelOf(cache.Opaque(picture), 1, 0), picture.GetPixelValue(1, 0));
  EXPECT_EQ(cache.Conversions(), 1);

  picture.SetPixelValue(1, 0, kRed);  // the same address and size, new pixels
  EXPECT_EQ(PixelOf(cache.Opaque(picture), 1, 0), kRed);
  EXPECT_EQ(cache.Conversions(), 2);
  EXPECT_EQ(PixelOf(first, 1, 0), Sample().GetPixelValue(1, 0)) << "images already handed out";

  cache.Transparent(picture, 0, false);
  cache.Transparent(picture, 0, true);
  cache.Transparent(picture, kGreen, true);  // the same key as the top-left pixel's
  EXPECT_EQ(cache.Conversions(), 4);
}

TEST(PictureCache, TransparentImagesAreClearExactlyUnderTheKey) {
  const CExtBitmap picture = Sample();
  const ColourMask mask = picture.CreateColourMask(0, false);
  const QImage image = ToTransparentImage(picture, 0, false);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(qAlpha(image.pixel(x, y)), mask.IsSet(x, y) ? 0 : 255) << x << "," << y;
    }
  }
  EXPECT_TRUE(ToOpaqueImage(CExtBitmap()).isNull());
}

}  // namespace
