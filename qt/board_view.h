#pragma once

#include <QWidget>
#include <functional>

#include "model/board.h"
#include "qt/qt_pictures.h"

// The board view: a widget that shows what the board paints, through an off-screen buffer so
// that it never flickers. All drawing is the board's own (Board::OnPaint); the widget only
// hands it a painter of its size.
class BoardView : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(Board& board, QWidget* parent = nullptr);

  // Asks for a repaint on the widget's own thread; callable from any thread, it only posts a
  // request and returns at once.
  void RequestRepaint();
  // A function for the board's m_invalidateView that calls RequestRepaint. The widget must
  // outlive every call of it, so automatic play is stopped before the widget goes.
  std::function<void()> RepaintRequester();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Board& m_board;
  PictureCache m_pictures;
};
