#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

// Buffered painting of a widget for the length of a paint event: everything is drawn into an
// off-screen image of the widget's size, which the destructor shows in one copy, so the widget
// never shows a half-drawn picture. The image holds the widget's device pixels (its size times
// the device pixel ratio), so text and lines stay crisp on high-resolution screens while the
// painter works in the widget's logical pixels. The image starts black.
class CBufferDC {
 public:
  // Only inside the widget's paint event.
  explicit CBufferDC(QWidget& widget);
  ~CBufferDC();
  CBufferDC(const CBufferDC&) = delete;
  CBufferDC& operator=(const CBufferDC&) = delete;

  // The painter on the off-screen image, in the widget's logical pixels.
  QPainter& Painter() { return m_painter; }

 private:
  QWidget& m_widget;
  QImage m_image;
  QPainter m_painter;
};
