#pragma once

#include <windows.h>

#include <functional>

#include "model/board.h"
#include "screen/ext_bitmap.h"

// The board view on control 1000 of the main window: the board paints its whole picture
// through the program's own painter into pixels off screen, which reach the control in one
// SetDIBitsToDevice. The background is never erased.
class BoardView {
 public:
  explicit BoardView(Board& board) : m_board(board) {}
  ~BoardView();
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Takes over the control's painting.
  void Attach(HWND control);
  HWND Handle() const { return m_view; }
  // Asks for a repaint; callable from any thread (the worker's included).
  std::function<void()> RepaintRequester() const;
  // The view's picture at its present size, as a paint shows it.
  CExtBitmap Render() const;

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR subclassId, DWORD_PTR self);
  void OnPaint() const;

  Board& m_board;
  HWND m_view = nullptr;
};
