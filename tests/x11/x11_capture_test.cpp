#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/threads_and_time.h"
#include "platform/x11/x11_capture.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_platform.h"
#include "platform/x11/x11_shm_image.h"
#include "tests/x11/x11_test_desktop.h"
#include "tests/x11/x11_test_window.h"

namespace x11_test {
namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// The test pattern, as 0x00RRGGBB at a screen pixel: every channel changes along both axes.
std::uint32_t PatternAt(int x, int y) {
  const auto red = static_cast<std::uint32_t>(x * 37 + y * 11) & 0xFF;
  const auto green = static_cast<std::uint32_t>(x * 5 + y * 53) & 0xFF;
  const auto blue = static_cast<std::uint32_t>((x * 29) ^ (y * 7)) & 0xFF;
  return red << 16 | green << 8 | blue;
}

// A channel of `bits` bits as the screen keeps it: the top bits of the 8-bit value.
unsigned long ToScreenChannel(std::uint32_t value, unsigned long mask) {
  const int bits = std::popcount(mask);
  return static_cast<unsigned long>(value >> (8 - bits)) << std::countr_zero(mask);
}

// What a capture gives back for such a channel: the bits widened to 8 by repeating them.
std::uint32_t Widened(std::uint32_t value, int bits) {
  const std::uint32_t kept = value >> (8 - bits);
  std::uint32_t widened = kept << (8 - bits);
  for (int filled = bits; filled < 8; filled *= 2) widened |= widened >> filled;
  return widened & 0xFF;
}

struct ChannelBits {
  int red;
  int green;
  int blue;
};

std::uint32_t Quantised(std::uint32_t colour, ChannelBits bits) {
  return Widened(colour >> 16 & 0xFF, bits.red) << 16 |
         Widened(colour >> 8 & 0xFF, bits.green) << 8 | Widened(colour & 0xFF, bits.blue);
}

// 0x00RRGGBB of pixel (x, y), y from the top, of a capture of the given size.
std::uint32_t CapturedAt(const std::vector<std::byte>& bits, Size size, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(size.height - 1 - y) * size.width + x) * 4;
  return std::to_integer<std::uint32_t>(bits[at + 2]) << 16 |
         std::to_integer<std::uint32_t>(bits[at + 1]) << 8 |
         std::to_integer<std::uint32_t>(bits[at]);
}

// An image whose pixels live in the test's own buffer: only the header is Xlib's to free.
struct HeaderDestroyer {
  void operator()(XImage* image) const {
    image->data = nullptr;
    XDestroyImage(image);
  }
};

// Fills the window with pixel values made by pixelOf(x, y) in its own coordinates.
template <typename PixelOf>
void PutPixels(Display* display, Window window, Size size, PixelOf pixelOf) {
  const int screen = DefaultScreen(display);
  const std::unique_ptr<XImage, HeaderDestroyer> image(
      XCreateImage(display, DefaultVisual(display, screen),
                   static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, 0, nullptr,
                   static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), 32, 0));
  ASSERT_NE(image, nullptr);
  std::vector<char> data(static_cast<std::size_t>(image->bytes_per_line) * size.height);
  image->data = data.data();
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) XPutPixel(image.get(), x, y, pixelOf(x, y));
  }
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XPutImage(display, window, gc, image.get(), 0, 0, 0, 0, static_cast<unsigned>(size.width),
            static_cast<unsigned>(size.height));
  XFreeGC(display, gc);
  XSync(display, False);
}

struct CaptureCase {
  int depth;
  ChannelBits bits;
  bool useSharedMemory;
};

void PrintTo(const CaptureCase& c, std::ostream* out) {
  *out << "depth " << c.depth << (c.useSharedMemory ? ", shared memory" : ", XGetImage");
}

std::string CaseName(const ::testing::TestParamInfo<CaptureCase>& info) {
  return "Depth" + std::to_string(info.param.depth) +
         (info.param.useSharedMemory ? "SharedMemory" : "GetImage");
}

// A screen of the case's depth covered by one unmanaged window that shows the pattern.
class X11CaptureTest : public ::testing::TestWithParam<CaptureCase> {
 protected:
  void SetUp() override {
    m_desktop =
        std::make_unique<TestDesktop>(TestDesktopOptions{.width = kScreenWidth,
                                                         .height = kScreenHeight,
                                                         .depth = GetParam().depth,
                                                         .windowManager = WindowManager::kNone});
    ASSERT_EQ(m_desktop->Error(), "");
    m_platform = m_desktop->OpenPlatform(GetParam().useSharedMemory);
    ASSERT_NE(m_platform, nullptr);
    Display* display = m_desktop->Connection().Get();
    m_window = std::make_unique<TestWindow>(
        m_desktop->Connection(),
        TestWindowParams{.rect = {0, 0, kScreenWidth, kScreenHeight}, .overrideRedirect = true});
    const Visual& visual = *DefaultVisual(display, DefaultScreen(display));
    PutPixels(display, m_window->Id(), {kScreenWidth, kScreenHeight}, [&](int x, int y) {
      const std::uint32_t colour = PatternAt(x, y);
      return ToScreenChannel(colour >> 16 & 0xFF, visual.red_mask) |
             ToScreenChannel(colour >> 8 & 0xFF, visual.green_mask) |
             ToScreenChannel(colour & 0xFF, visual.blue_mask);
    });
  }

  // Captures the rect and checks every pixel: the quantised pattern on the screen, black off
  // it, the unused byte always 0.
  void ExpectCapturedPattern(const Rect& rect) {
    const Size size{rect.Width(), rect.Height()};
    std::vector<std::byte> bits(static_cast<std::size_t>(size.width) * size.height * 4,
                                std::byte{0x5A});
    int bitsPerPixel = 0;
    ASSERT_TRUE(m_platform->GetPlatform().capture.CaptureScreenRect(rect, bits, bitsPerPixel));
    EXPECT_EQ(bitsPerPixel, GetParam().depth);
    EXPECT_EQ(m_platform->LastCaptureUsedSharedMemory(), GetParam().useSharedMemory);
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    int wrong = 0;
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const Point at{rect.left + x, rect.top + y};
        const std::uint32_t expected =
            screen.Contains(at) ? Quantised(PatternAt(at.x, at.y), GetParam().bits) : 0;
        const std::uint32_t actual = CapturedAt(bits, size, x, y);
        if (actual != expected && ++wrong <= 5) {
          ADD_FAILURE() << "at (" << at.x << ", " << at.y << "): " << std::hex << actual
                        << " instead of " << expected;
        }
      }
    }
    for (std::size_t unused = 3; unused < bits.size(); unused += 4) {
      if (bits[unused] != std::byte{0}) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }

  std::unique_ptr<TestDesktop> m_desktop;
  std::unique_ptr<X11Platform> m_platform;
  std::unique_ptr<TestWindow> m_window;
};

TEST_P(X11CaptureTest, CapturesThePixelsExactly) {
  ExpectCapturedPattern({37, 21, 237, 171});
  ExpectCapturedPattern({0, 0, kScreenWidth, kScreenHeight});
  ExpectCapturedPattern({5, 9, 6, 10});
}

TEST_P(X11CaptureTest, PartsOffTheScreenReadBlack) {
  ExpectCapturedPattern({-10, -5, 30, 25});
  ExpectCapturedPattern(
      {kScreenWidth - 20, kScreenHeight - 10, kScreenWidth + 15, kScreenHeight + 12});
  ExpectCapturedPattern({-50, -50, -10, -10});
}

TEST_P(X11CaptureTest, RefusesAnEmptyRectangleOrABufferOfTheWrongSize) {
  std::vector<std::byte> bits(16 * 4);
  int bitsPerPixel = 0;
  Capture& capture = m_platform->GetPlatform().capture;
  EXPECT_FALSE(capture.CaptureScreenRect({10, 10, 10, 20}, bits, bitsPerPixel));
  EXPECT_FALSE(capture.CaptureScreenRect({10, 10, 14, 15}, bits, bitsPerPixel));
  EXPECT_TRUE(capture.CaptureScreenRect({10, 10, 14, 14}, bits, bitsPerPixel));
}

INSTANTIATE_TEST_SUITE_P(Depths, X11CaptureTest,
                         ::testing::Values(CaptureCase{24, {8, 8, 8}, true},
                                           CaptureCase{24, {8, 8, 8}, false},
                                           CaptureCase{16, {5, 6, 5}, true},
                                           CaptureCase{16, {5, 6, 5}, false},
                                           CaptureCase{15, {5, 5, 5}, true}),
                         CaseName);

// A clock that moves only when the test says.
class SteppedClock : public ThreadsAndTime {
 public:
  std::uint32_t GetTickCount() const override { return m_ticks; }
  void Sleep(std::uint32_t milliseconds) override { m_ticks += milliseconds; }

 private:
  std::uint32_t m_ticks = 0xFFFFF000;  // near the wrap, which waiting must survive
};

// A shared image that cannot be made (the system short of segments for a moment) costs shared
// memory only at that size and only for a while: XGetImage reads meanwhile, another size tries
// at once, and the same size tries again after the delay.
TEST(X11SharedMemoryRetryTest, AFailedSharedImageIsTriedAgainLaterOrAtAnotherSize) {
  const TestDesktop desktop(
      {.width = kScreenWidth, .height = kScreenHeight, .windowManager = WindowManager::kNone});
  ASSERT_EQ(desktop.Error(), "");
  std::string error;
  const std::unique_ptr<X11Connection> connection = X11Connection::Open(desktop.Name(), error);
  ASSERT_NE(connection, nullptr) << error;
  SteppedClock clock;
  bool failNext = false;
  int attempts = 0;
  X11Capture capture(
      *connection, true, clock, [&](X11Connection& on, Size size, X11ErrorTrap& trap) {
        ++attempts;
        if (std::exchange(failNext, false)) return std::unique_ptr<X11ShmImage>();
        return X11ShmImage::Create(on.Get(), on.ScreenNumber(), size.width, size.height, trap);
      });

  struct Step {
    const char* what;
    Rect rect;
    std::uint32_t wait;
    bool fails;
    bool attempted;
    bool shared;
  };
  const Rect small{0, 0, 40, 30};
  const Rect large{10, 10, 110, 90};
  constexpr std::uint32_t kDelay = X11Capture::kSharedMemoryRetryDelay;
  const Step steps[] = {
      {"making it fails", small, 0, true, true, false},
      {"same size at once", small, 0, false, false, false},
      {"just before the delay", small, kDelay - 1, false, false, false},
      {"another size at once", large, 0, false, true, true},
      {"after the delay", small, 1, false, true, true},
      {"kept afterwards", small, kDelay * 2, false, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    clock.Sleep(step.wait);
    failNext = step.fails;
    const int attemptsBefore = attempts;
    std::vector<std::byte> bits(static_cast<std::size_t>(step.rect.Width()) *
                                static_cast<std::size_t>(step.rect.Height()) * 4);
    int bitsPerPixel = 0;
    EXPECT_TRUE(capture.CaptureScreenRect(step.rect, bits, bitsPerPixel));
    EXPECT_EQ(attempts > attemptsBefore, step.attempted);
    EXPECT_EQ(capture.LastReadShared(), step.shared);
  }
}

// At depth 8 the screen's values index its colormap; the capture shows the cells' colours.
TEST(X11CaptureAtDepth8Test, ReportsDepth8AndShowsTheColormapsColours) {
  const TestDesktop desktop({.width = kScreenWidth,
                             .height = kScreenHeight,
                             .depth = 8,
                             .windowManager = WindowManager::kNone});
  ASSERT_EQ(desktop.Error(), "");
  Display* display = desktop.Connection().Get();
  const Colormap colormap = DefaultColormap(display, DefaultScreen(display));
  // Red, a blue, and a colour whose channels are not whole bytes; the server may round the
  // cells, so the expected colours are the ones it reports.
  XColor cells[3]{};
  cells[0].red = 0xFFFF;
  cells[1].green = 0x8000;
  cells[1].blue = 0xFFFF;
  cells[2].red = 0x1234;
  cells[2].green = 0x5678;
  cells[2].blue = 0x9ABC;
  std::vector<unsigned long> pixels;
  std::vector<std::uint32_t> expected;
  for (XColor& cell : cells) {
    cell.flags = DoRed | DoGreen | DoBlue;
    ASSERT_NE(XAllocColor(display, colormap, &cell), 0);
    pixels.push_back(cell.pixel);
    expected.push_back(static_cast<std::uint32_t>((cell.red >> 8) << 16 | (cell.green >> 8) << 8 |
                                                  (cell.blue >> 8)));
  }
  const TestWindow window(desktop.Connection(), {.rect = {0, 0, 30, 10}, .overrideRedirect = true});
  PutPixels(display, window.Id(), {30, 10},
            [&](int x, int) { return pixels[static_cast<std::size_t>(x / 10)]; });

  for (const bool useSharedMemory : {true, false}) {
    SCOPED_TRACE(useSharedMemory ? "shared memory" : "XGetImage");
    const std::unique_ptr<X11Platform> platform = desktop.OpenPlatform(useSharedMemory);
    ASSERT_NE(platform, nullptr);
    std::vector<std::byte> bits(30 * 10 * 4);
    int bitsPerPixel = 0;
    ASSERT_TRUE(
        platform->GetPlatform().capture.CaptureScreenRect({0, 0, 30, 10}, bits, bitsPerPixel));
    EXPECT_EQ(bitsPerPixel, 8);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(CapturedAt(bits, {30, 10}, static_cast<int>(i) * 10 + 5, 5), expected[i]);
    }
  }
}

}  // namespace
}  // namespace x11_test
