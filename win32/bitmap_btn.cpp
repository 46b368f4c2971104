#include "win32/bitmap_btn.h"

#include <commctrl.h>

#include "app/button_face.h"
#include "win32/gdi_pictures.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

CBitmapBtn::~CBitmapBtn() {
  if (m_button != nullptr) ::RemoveWindowSubclass(m_button, SubclassProc, kSubclassId);
}

void CBitmapBtn::Attach(HWND button) {
  m_button = button;
  const LONG_PTR style = ::GetWindowLongPtrW(button, GWL_STYLE);
  ::SendMessageW(button, BM_SETSTYLE, static_cast<WPARAM>((style & 0xFFF0) | BS_OWNERDRAW), TRUE);
  ::SetWindowLongPtrW(button, GWL_STYLE, ::GetWindowLongPtrW(button, GWL_STYLE) & ~WS_TABSTOP);
  m_hHandCursor = ::LoadCursorW(nullptr, IDC_HAND);
  ::SetWindowSubclass(button, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void CBitmapBtn::LoadBitmaps(const ButtonPictureSet& pictures) {
  m_pictures = pictures;
  m_bmpNormal = LoadPictureBitmap(pictures.normal);
  m_bmpHover = LoadPictureBitmap(pictures.hover);
  m_bmpPressed = LoadPictureBitmap(pictures.pressed);
  m_bmpDisabled = LoadPictureBitmap(pictures.disabled);
  m_bHover = false;
  if (m_button != nullptr && ::GetCapture() == m_button) ::ReleaseCapture();
  Redraw();
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) const {
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  HBITMAP picture = nullptr;
  switch (ChooseButtonFace(pressed, m_bHover, enabled)) {
    case ButtonFace::kPressed: picture = m_bmpPressed.get(); break;
    case ButtonFace::kHover: picture = m_bmpHover.get(); break;
    case ButtonFace::kDisabled: picture = m_bmpDisabled.get(); break;
    case ButtonFace::kNormal: picture = m_bmpNormal.get(); break;
  }
  // A missing picture leaves the button's place as it is.
  if (picture == nullptr) return;
  const MemoryDc source(item.hDC, picture);
  const RECT& area = item.rcItem;
  ::BitBlt(item.hDC, 0, 0, area.right - area.left, area.bottom - area.top, source.Get(), 0, 0,
           SRCCOPY);
}

LRESULT CALLBACK CBitmapBtn::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
  return reinterpret_cast<CBitmapBtn*>(self)->OnMessage(message, wParam, lParam);
}

LRESULT CBitmapBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return TRUE;  // the picture covers every pixel
    case WM_SETCURSOR:
      if (m_hHandCursor == nullptr) break;
      ::SetCursor(m_hHandCursor);
      return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(); break;
    case WM_MOUSELEAVE:
    case WM_KILLFOCUS: EndHover(); break;
    default: break;
  }
  return ::DefSubclassProc(m_button, message, wParam, lParam);
}

// The hover picture shows only while the program is active; the system reports the pointer
// leaving once per TrackMouseEvent.
void CBitmapBtn::OnMouseMove() {
  if (m_bHover || ::GetActiveWindow() == nullptr) return;
  m_bHover = true;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = m_button;
  ::TrackMouseEvent(&track);
  Redraw();
}

void CBitmapBtn::EndHover() {
  if (!m_bHover) return;
  m_bHover = false;
  Redraw();
}

void CBitmapBtn::Redraw() const {
  if (m_button != nullptr) ::InvalidateRect(m_button, nullptr, FALSE);
}
