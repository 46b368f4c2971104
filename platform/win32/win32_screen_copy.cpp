#include "platform/win32/win32_screen_copy.h"

#include <cstring>

namespace {

constexpr int kBytesPerPixel = 4;

BITMAPINFO TopDownInfo(Size size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // negative: the first row in memory is the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

Rect VirtualScreen() {
  const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

ScreenCopy::ScreenCopy(Size size) : m_size(size) {
  m_dc = ::CreateCompatibleDC(nullptr);
  if (!m_dc) return;
  const BITMAPINFO info = TopDownInfo(size);
  void* pixels = nullptr;
  m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!m_bitmap) return;
  m_previous = ::SelectObject(m_dc, m_bitmap);
  m_pixels = static_cast<const std::byte*>(pixels);
}

ScreenCopy::~ScreenCopy() {
  if (m_previous) ::SelectObject(m_dc, m_previous);
  if (m_bitmap) ::DeleteObject(m_bitmap);
  if (m_dc) ::DeleteDC(m_dc);
}

bool ScreenCopy::CopyFromScreen(HDC screen, Point origin) {
  const Rect area{origin.x, origin.y, origin.x + m_size.width, origin.y + m_size.height};
  ::PatBlt(m_dc, 0, 0, m_size.width, m_size.height, BLACKNESS);
  const Rect shown = area.Intersect(VirtualScreen());
  if (shown.IsEmpty()) return true;
  const BOOL copied = ::BitBlt(m_dc, shown.left - area.left, shown.top - area.top, shown.Width(),
                               shown.Height(), screen, shown.left, shown.top, SRCCOPY | CAPTUREBLT);
  ::GdiFlush();
  return copied != FALSE;
}

void ScreenCopy::CopyBottomUp(std::span<std::byte> bits) const {
  const std::size_t rowBytes = static_cast<std::size_t>(m_size.width) * kBytesPerPixel;
  for (int row = 0; row < m_size.height; ++row) {
    const std::byte* source = m_pixels + static_cast<std::size_t>(row) * rowBytes;
    const std::size_t targetRow = static_cast<std::size_t>(m_size.height - 1 - row);
    std::memcpy(bits.data() + targetRow * rowBytes, source, rowBytes);
  }
}
