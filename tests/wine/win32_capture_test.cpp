// The Win32 backend's screen capture against a window that paints a known pattern.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "tests/wine/win32_test_window.h"

namespace {

// The pixel at (x, y) of a capture of the given width and height: rows bottom-up, each pixel
// blue, green, red, unused.
std::uint32_t PixelAt(const std::vector<std::byte>& bits, int width, int height, Point at) {
  const std::size_t row = static_cast<std::size_t>(height - 1 - at.y);
  const std::size_t offset = (row * width + at.x) * 4;
  return std::to_integer<std::uint32_t>(bits[offset + 2]) << 16 |
         std::to_integer<std::uint32_t>(bits[offset + 1]) << 8 |
         std::to_integer<std::uint32_t>(bits[offset]);
}

class Win32CaptureTest : public ::testing::Test {
 protected:
  Win32Platform m_win32;
  Platform m_platform = m_win32.GetPlatform();
  Win32TestWindow m_window{
      {.title = L"pattern", .rect = {60, 50, 760, 650}, .style = WS_POPUP | WS_VISIBLE}};

  void SetUp() override {
    ASSERT_TRUE(m_platform.windows.SetForegroundWindow(m_window.Handle()));
    PumpMessagesFor(300);
  }
};

TEST_F(Win32CaptureTest, ReadsTheWindowsPixelsBottomRowFirstWhateverTheSize) {
  const Point origin = m_window.ClientOrigin();
  for (const Size size : {Size{390, 380}, Size{17, 9}, Size{390, 380}}) {
    const Rect rect{origin.x + 30, origin.y + 20, origin.x + 30 + size.width,
                    origin.y + 20 + size.height};
    std::vector<std::byte> bits(static_cast<std::size_t>(size.width) * size.height * 4);
    int depth = 0;
    ASSERT_TRUE(m_platform.capture.CaptureScreenRect(rect, bits, depth));
    EXPECT_GE(depth, 24);
    for (const Point at : {Point{0, 0}, Point{size.width - 1, 0}, Point{0, size.height - 1},
                           Point{size.width - 1, size.height - 1}, Point{size.width / 2, 3}}) {
      EXPECT_EQ(PixelAt(bits, size.width, size.height, at),
                Win32TestWindow::TestPattern({30 + at.x, 20 + at.y}))
          << size.width << "x" << size.height << " at " << at.x << "," << at.y;
    }
  }
}

TEST_F(Win32CaptureTest, PartsOffTheScreenReadBlack) {
  const int screenWidth = m_platform.input.GetSystemMetrics(SystemMetric::ScreenWidth);
  ::SetWindowPos(m_window.Hwnd(), HWND_TOPMOST, screenWidth - 100, 50, 700, 600, SWP_SHOWWINDOW);
  PumpMessagesFor(300);
  const Rect rect{screenWidth - 50, 100, screenWidth + 50, 110};
  std::vector<std::byte> bits(100 * 10 * 4);
  int depth = 0;
  ASSERT_TRUE(m_platform.capture.CaptureScreenRect(rect, bits, depth));
  EXPECT_EQ(PixelAt(bits, 100, 10, {10, 5}), Win32TestWindow::TestPattern({60, 55}));
  EXPECT_EQ(PixelAt(bits, 100, 10, {60, 5}), 0u);
  EXPECT_EQ(PixelAt(bits, 100, 10, {99, 9}), 0u);
}

}  // namespace
