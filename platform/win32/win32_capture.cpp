#include "platform/win32/win32_capture.h"

#include <windows.h>

#include "platform/win32/win32_screen_copy.h"

namespace {

// The screen's device context for one capture.
class ScreenDc {
 public:
  ScreenDc() : m_dc(::GetDC(nullptr)) {}
  ~ScreenDc() {
    if (m_dc) ::ReleaseDC(nullptr, m_dc);
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return m_dc; }

 private:
  HDC m_dc;
};

}  // namespace

Win32Capture::Win32Capture() = default;
Win32Capture::~Win32Capture() = default;

bool Win32Capture::CaptureScreenRect(const Rect& rect, std::span<std::byte> bits,
                                     int& bitsPerPixel) {
  const Size size{rect.Width(), rect.Height()};
  if (rect.IsEmpty() || bits.size() < static_cast<std::size_t>(size.width) * size.height * 4) {
    return false;
  }
  std::lock_guard lock(m_mutex);
  const ScreenDc screen;
  if (!screen.Get()) return false;
  bitsPerPixel = ::GetDeviceCaps(screen.Get(), BITSPIXEL);
  if (!m_copy || m_copy->GetSize() != size) m_copy = std::make_unique<ScreenCopy>(size);
  if (!m_copy->Valid() || !m_copy->CopyFromScreen(screen.Get(), {rect.left, rect.top})) {
    return false;
  }
  m_copy->CopyBottomUp(bits);
  return true;
}
