#include "win32/buffered_paint.h"

BufferedPaint::BufferedPaint(HWND window) : m_window(window) {
  ::BeginPaint(window, &m_paint);
  ::GetClientRect(window, &m_client);
  const int width = m_client.right - m_client.left;
  const int height = m_client.bottom - m_client.top;
  if (m_paint.hdc == nullptr || width <= 0 || height <= 0) return;
  m_bitmap.reset(::CreateCompatibleBitmap(m_paint.hdc, width, height));
  if (!m_bitmap) return;
  m_memory.reset(::CreateCompatibleDC(m_paint.hdc));
  if (m_memory) m_oldBitmap = ::SelectObject(m_memory.get(), m_bitmap.get());
}

BufferedPaint::~BufferedPaint() {
  if (m_memory) {
    ::BitBlt(m_paint.hdc, 0, 0, m_client.right - m_client.left, m_client.bottom - m_client.top,
             m_memory.get(), 0, 0, SRCCOPY);
    ::SelectObject(m_memory.get(), m_oldBitmap);
  }
  ::EndPaint(m_window, &m_paint);
}
