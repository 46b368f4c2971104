#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>
#include <span>

#include "platform/types.h"
#include "qt/qt_view_painter.h"
#include "screen/colour.h"
#include "screen/ext_bitmap.h"

// The widget as it shows on the screen, children included, one pixel per device pixel.
QImage Grab(QWidget& widget);

// The pixel's colour packed as 0x00BBGGRR, as CExtBitmap reads it.
PackedColour PixelOf(const QImage& image, int x, int y);

// A bitmap resource; empty when the program has no such picture.
CExtBitmap LoadPicture(int id);

// Whether image shows, inside area, picture's pixels from source on (black beyond the
// picture), apart from the pixels inside the skipped rectangles.
::testing::AssertionResult ShowsPicture(const QImage& image, const QRect& area,
                                        const CExtBitmap& picture, QPoint source,
                                        std::span<const QRect> skip = {});

// Whether every pixel of image inside area has this colour.
::testing::AssertionResult IsFilled(const QImage& image, const QRect& area, PackedColour colour);

// How many pixels of image inside area have exactly this colour; none outside the image.
int CountColour(const QImage& image, const QRect& area, PackedColour colour);

// Shows the window and waits until the program's active window is this one.
bool ActivateWindow(QWidget& window);
