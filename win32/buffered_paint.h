#pragma once

#include <windows.h>

#include "win32/owned_handles.h"

// A window's WM_PAINT drawn off screen: BeginPaint, a bitmap of the client area's size to draw
// on, and at the end the whole of it copied to the window in one go, then EndPaint. Nothing
// half-drawn ever shows, so the window does not flicker; the window should answer
// WM_ERASEBKGND with 1, since the drawing covers the whole client area.
class BufferedPaint {
 public:
  explicit BufferedPaint(HWND window);
  ~BufferedPaint();
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  // Where to draw: the off-screen bitmap, or the window itself when no bitmap could be made.
  HDC Dc() const { return m_memory ? m_memory.get() : m_paint.hdc; }
  // The client area, from (0, 0).
  const RECT& Client() const { return m_client; }

 private:
  HWND m_window;
  PAINTSTRUCT m_paint{};
  RECT m_client{};
  OwnedMemoryDc m_memory;
  OwnedGdiObject<HBITMAP> m_bitmap;
  HGDIOBJ m_oldBitmap = nullptr;
};
