#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

#include "platform/types.h"

// A 32-bit top-down DIB section of one size, selected into a memory device context, that
// screen areas are copied into.
class ScreenCopy {
 public:
  // Nothing usable (Valid() false) when the system refuses the bitmap.
  explicit ScreenCopy(Size size);
  ~ScreenCopy();
  ScreenCopy(const ScreenCopy&) = delete;
  ScreenCopy& operator=(const ScreenCopy&) = delete;

  bool Valid() const { return m_pixels != nullptr; }
  Size GetSize() const { return m_size; }

  // Copies the screen area whose top-left corner is origin into the bitmap. Parts of the area
  // that no monitor shows are black. False when the screen cannot be read.
  bool CopyFromScreen(HDC screen, Point origin);

  // The bitmap's rows into bits, bottom row first, as the capture interface hands them out.
  void CopyBottomUp(std::span<std::byte> bits) const;

 private:
  Size m_size;
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_previous = nullptr;
  const std::byte* m_pixels = nullptr;
};
