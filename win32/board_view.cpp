#include "win32/board_view.h"

#include <commctrl.h>

#include "model/bitmap_view_painter.h"
#include "win32/gdi_objects.h"
#include "win32/gdi_pictures.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

BoardView::~BoardView() {
  if (m_view != nullptr) ::RemoveWindowSubclass(m_view, SubclassProc, kSubclassId);
}

void BoardView::Attach(HWND control) {
  m_view = control;
  ::SetWindowSubclass(control, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

// InvalidateRect may be called from any thread: the paint itself runs on the window's.
std::function<void()> BoardView::RepaintRequester() const {
  return [view = m_view] { ::InvalidateRect(view, nullptr, FALSE); };
}

CExtBitmap BoardView::Render() const {
  RECT client{};
  ::GetClientRect(m_view, &client);
  CExtBitmap picture(client.right, client.bottom);
  BitmapViewPainter painter(picture);
  m_board.OnPaint(painter, Size{client.right, client.bottom});
  return picture;
}

LRESULT CALLBACK BoardView::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
  switch (message) {
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: reinterpret_cast<const BoardView*>(self)->OnPaint(); return 0;
    default: return ::DefSubclassProc(window, message, wParam, lParam);
  }
}

void BoardView::OnPaint() const {
  const PaintScope paint(m_view);
  ShowPixels(paint.Dc(), Render(), {0, 0});
}
