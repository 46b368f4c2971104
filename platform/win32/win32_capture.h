#pragma once

#include <memory>
#include <mutex>

#include "platform/capture.h"

class ScreenCopy;

// Reads the screen with BitBlt from the screen's device context into a 32-bit DIB section,
// which is kept for the next capture of the same size. Calls from several threads take turns.
class Win32Capture : public Capture {
 public:
  Win32Capture();
  ~Win32Capture() override;
  Win32Capture(const Win32Capture&) = delete;
  Win32Capture& operator=(const Win32Capture&) = delete;

  bool CaptureScreenRect(const Rect& rect, std::span<std::byte> bits, int& bitsPerPixel) override;

 private:
  std::mutex m_mutex;
  std::unique_ptr<ScreenCopy> m_copy;
};
