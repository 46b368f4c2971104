#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/types.h"

// The program's own points, sizes and rectangles as Qt's.
inline QPoint ToQPoint(Point point) { return {point.x, point.y}; }
inline QSize ToQSize(Size size) { return {size.width, size.height}; }
inline QRect ToQRect(const Rect& rect) {
  return {rect.left, rect.top, rect.Width(), rect.Height()};
}
