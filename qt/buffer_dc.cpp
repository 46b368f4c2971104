#include "qt/buffer_dc.h"

namespace {

// At least one pixel, so that the painter always has a device to work on; an empty widget's
// buffer is never shown.
QImage BufferFor(const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatio();
  const QSize pixels = (QSizeF(widget.size()) * ratio).toSize().expandedTo(QSize(1, 1));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  return image;
}

}  // namespace

CBufferDC::CBufferDC(QWidget& widget)
    : m_widget(widget), m_image(BufferFor(widget)), m_painter(&m_image) {}

CBufferDC::~CBufferDC() {
  m_painter.end();
  if (m_widget.rect().isEmpty()) return;
  QPainter target(&m_widget);
  target.drawImage(QPoint(0, 0), m_image);
}
