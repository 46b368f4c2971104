#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// GDI objects owned as the program's own: deleted when their owner goes.
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// A memory device context compatible with another, holding one object selected into it until
// it goes.
class MemoryDc {
 public:
  MemoryDc(HDC compatibleWith, HGDIOBJ selected)
      : m_dc(::CreateCompatibleDC(compatibleWith)),
        m_previous(m_dc != nullptr && selected != nullptr ? ::SelectObject(m_dc, selected)
                                                          : nullptr) {}
  ~MemoryDc() {
    if (m_dc == nullptr) return;
    if (m_previous != nullptr) ::SelectObject(m_dc, m_previous);
    ::DeleteDC(m_dc);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  HDC Get() const { return m_dc; }

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

// BeginPaint to EndPaint.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : m_window(window) { m_dc = ::BeginPaint(window, &m_paint); }
  ~PaintScope() { ::EndPaint(m_window, &m_paint); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC Dc() const { return m_dc; }

 private:
  HWND m_window;
  PAINTSTRUCT m_paint{};
  HDC m_dc = nullptr;
};
