#include "qt/board_view.h"

#include <QMetaObject>

#include "qt/buffer_dc.h"
#include "qt/qt_view_painter.h"

BoardView::BoardView(Board& board, QWidget* parent) : QWidget(parent), m_board(board) {
  // The board paints every pixel, so the background is never erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void BoardView::RequestRepaint() {
  QMetaObject::invokeMethod(
      this, [this] { update(); }, Qt::QueuedConnection);
}

std::function<void()> BoardView::RepaintRequester() {
  return [this] { RequestRepaint(); };
}

void BoardView::paintEvent(QPaintEvent*) {
  CBufferDC buffer(*this);
  QtViewPainter painter(buffer.Painter(), m_pictures);
  m_board.OnPaint(painter, Size{width(), height()});
}
