#include "tests/gui/gui_test_support.h"

#include <QApplication>
#include <QTest>
#include <algorithm>

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

PackedColour PixelOf(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  return PackColour(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

CExtBitmap LoadPicture(int id) {
  CExtBitmap picture;
  picture.LoadFromResource(id);
  return picture;
}

namespace {

PackedColour PictureAt(const CExtBitmap& picture, int x, int y) {
  const Size size = picture.GetSize();
  const bool inside = x >= 0 && y >= 0 && x < size.width && y < size.height;
  return inside ? picture.GetPixelValue(x, y) : 0;
}

::testing::AssertionResult Mismatch(QPoint at, PackedColour shown, PackedColour wanted) {
  return ::testing::AssertionFailure() << "pixel (" << at.x() << ", " << at.y() << ") is 0x"
                                       << std::hex << shown << ", wanted 0x" << wanted;
}

}  // namespace

::testing::AssertionResult ShowsPicture(const QImage& image, const QRect& area,
                                        const CExtBitmap& picture, QPoint source,
                                        std::span<const QRect> skip) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QPoint at(x, y);
      if (std::ranges::any_of(skip, [&](const QRect& rect) { return rect.contains(at); })) {
        continue;
      }
      const QPoint from = source + (at - area.topLeft());
      const PackedColour wanted = PictureAt(picture, from.x(), from.y());
      const PackedColour shown = PixelOf(image, x, y);
      if (shown != wanted) return Mismatch(at, shown, wanted);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult IsFilled(const QImage& image, const QRect& area, PackedColour colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (PixelOf(image, x, y) != colour) return Mismatch({x, y}, PixelOf(image, x, y), colour);
    }
  }
  return ::testing::AssertionSuccess();
}

int CountColour(const QImage& image, const QRect& area, PackedColour colour) {
  const QRect within = area & image.rect();
  int count = 0;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) count += PixelOf(image, x, y) == colour;
  }
  return count;
}

bool ActivateWindow(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window) && QApplication::activeWindow() == &window;
}
