#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/capture.h"
#include "platform/sim/sim_desktop.h"

// The simulated desktop's screen as it stands, held as one picture and read by copying its
// rows: a capture whose cost is the copy of the pixels asked for, as on a real display, not the
// simulated browser's painting of them.
class FrozenScreen : public Capture {
 public:
  explicit FrozenScreen(SimDesktop& desktop);

  bool CaptureScreenRect(const Rect& rect, std::span<std::byte> bits, int& bitsPerPixel) override;

 private:
  Size m_size;
  int m_depth = 0;
  std::vector<std::byte> m_pixels;  // the capture's layout: rows bottom-up, 4 bytes a pixel
};
