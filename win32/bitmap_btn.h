#pragma once

#include <windows.h>

#include "app/button_pictures.h"
#include "win32/gdi_objects.h"

// A push button drawn as one of four pictures: normal, hover, pressed and disabled. The button
// draws itself (owner-drawn): its parent hands WM_DRAWITEM on to DrawItem. The hover picture
// shows while the pointer is over the button and the program is active; the button learns that
// the pointer left through TrackMouseEvent. Over the button the pointer is a hand. The buttons
// are never reached with the Tab key, and the window text is never drawn.
class CBitmapBtn {
 public:
  CBitmapBtn() = default;
  ~CBitmapBtn();
  CBitmapBtn(const CBitmapBtn&) = delete;
  CBitmapBtn& operator=(const CBitmapBtn&) = delete;

  // Takes over the dialog's button: owner-drawn, out of the Tab order, its messages seen here.
  void Attach(HWND button);
  // Replaces the four pictures; the hover ends until the pointer moves again.
  void LoadBitmaps(const ButtonPictureSet& pictures);
  // Paints the picture for the item's state.
  void DrawItem(const DRAWITEMSTRUCT& item) const;

  HWND Handle() const { return m_button; }
  bool IsHovered() const { return m_bHover; }
  const ButtonPictureSet& Pictures() const { return m_pictures; }

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR subclassId, DWORD_PTR self);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnMouseMove();
  void EndHover();
  void Redraw() const;

  HWND m_button = nullptr;
  bool m_bHover = false;
  ButtonPictureSet m_pictures;
  UniqueBitmap m_bmpNormal;
  UniqueBitmap m_bmpHover;
  UniqueBitmap m_bmpPressed;
  UniqueBitmap m_bmpDisabled;
  // The system's hand, shared and never destroyed.
  HCURSOR m_hHandCursor = nullptr;
};
