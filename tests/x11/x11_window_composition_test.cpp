// The screen put together from the windows themselves, as Tessaro reads it where the root
// window holds no pixels (rootless XWayland): on Xvfb, with windows of known colours, opaque
// and with an alpha channel, stacked over each other, one of them unmapped. The root's children
// are redirected, so that each keeps its pixels in a picture of its own, whatever lies over
// it, as under rootless XWayland.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_window_composition.h"
#include "platform/x11/x11_window_reader.h"
#include "tests/x11/x11_test_desktop.h"

namespace x11_test {
namespace {

constexpr std::uint32_t kUntouched = 0x5A5A5A;

// A window made with plain Xlib, filled with one pixel value, destroyed with the object.
class SolidWindow {
 public:
  // depth 24: the pixel is 0x00RRGGBB; depth 32: premultiplied 0xAARRGGBB.
  SolidWindow(Display* display, const Rect& rect, int depth, unsigned long pixel, bool map)
      : m_display(display) {
    const int screen = DefaultScreen(display);
    XVisualInfo info{};
    if (XMatchVisualInfo(display, screen, depth, TrueColor, &info) == 0) return;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = pixel;
    attributes.border_pixel = 0;
    attributes.override_redirect = True;
    attributes.colormap =
        XCreateColormap(display, RootWindow(display, screen), info.visual, AllocNone);
    m_window =
        XCreateWindow(display, RootWindow(display, screen), rect.left, rect.top,
                      static_cast<unsigned>(rect.Width()), static_cast<unsigned>(rect.Height()), 0,
                      depth, InputOutput, info.visual,
                      CWBackPixel | CWBorderPixel | CWOverrideRedirect | CWColormap, &attributes);
    if (map) XMapWindow(display, m_window);
    XSync(display, False);
  }
  ~SolidWindow() {
    if (m_window != 0) XDestroyWindow(m_display, m_window);
  }
  SolidWindow(const SolidWindow&) = delete;
  SolidWindow& operator=(const SolidWindow&) = delete;

  bool Made() const { return m_window != 0; }

 private:
  Display* m_display;
  Window m_window = 0;
};

// 0x00RRGGBB of pixel (x, y), y from the top, of a capture of the given size.
std::uint32_t CapturedAt(const std::vector<std::byte>& bits, Size size, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(size.height - 1 - y) * size.width + x) * 4;
  return std::to_integer<std::uint32_t>(bits[at + 2]) << 16 |
         std::to_integer<std::uint32_t>(bits[at + 1]) << 8 |
         std::to_integer<std::uint32_t>(bits[at]);
}

struct PointCase {
  const char* what;
  Point screen;
  std::uint32_t expected;
};

TEST(X11WindowCompositionTest, DrawsTheViewableWindowsBottomFirstBlendingTheirAlpha) {
  TestDesktop desktop({.width = 320, .height = 240, .windowManager = WindowManager::kNone});
  ASSERT_EQ(desktop.Error(), "");
  Display* display = desktop.Connection().Get();
  XCompositeRedirectSubwindows(display, DefaultRootWindow(display), CompositeRedirectAutomatic);
  // Bottom first: red, blue over its corner, a half-transparent grey over blue and the bare
  // root, a wholly transparent one over red (as weston's frame margins are), and an unmapped
  // green one over everything.
  const SolidWindow red(display, {10, 10, 110, 90}, 24, 0xC03020, true);
  const SolidWindow blue(display, {60, 40, 160, 120}, 24, 0x2050E0, true);
  const SolidWindow grey(display, {140, 100, 200, 160}, 32, 0x80404040, true);
  const SolidWindow clear(display, {20, 20, 40, 40}, 32, 0x00000000, true);
  const SolidWindow hidden(display, {0, 0, 300, 200}, 24, 0x00FF00, false);
  ASSERT_TRUE(red.Made() && blue.Made() && grey.Made() && clear.Made() && hidden.Made());

  std::string error;
  const std::unique_ptr<X11Connection> connection = X11Connection::Open(desktop.Name(), error);
  ASSERT_NE(connection, nullptr) << error;
  X11Connection::Session session = connection->Begin();
  EXPECT_TRUE(RootWindowIsReadable(connection->Get(), connection->Root(), session.Trap()));

  // The part (0, 0)-(220, 170) lands 5 pixels in from the capture's top-left corner.
  const Rect part{0, 0, 220, 170};
  const Point at{5, 5};
  const Size size{230, 180};
  std::vector<std::byte> bits(static_cast<std::size_t>(size.width) * size.height * 4,
                              std::byte{0x5A});
  const X11WindowReader reader(connection->Get(), connection->Atoms(), connection->Root());
  ASSERT_TRUE(ComposeFromWindows(connection->Get(), reader, session.Trap(), part, at, size, bits));

  // Grey over blue: 0x40 + channel * (255 - 0x80) / 255.
  const PointCase cases[] = {
      {"red alone", {15, 15}, 0xC03020},
      {"blue over red", {70, 50}, 0x2050E0},
      {"blue alone", {150, 60}, 0x2050E0},
      {"grey blended over blue", {150, 110}, 0x4F67AF},
      {"grey over the bare root", {190, 150}, 0x404040},
      {"red through the transparent window", {30, 30}, 0xC03020},
      {"no window: black", {5, 150}, 0x000000},
      {"the grey window's last pixel", {199, 159}, 0x404040},
      {"beside the grey window", {200, 160}, 0x000000},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(CapturedAt(bits, size, c.screen.x + at.x, c.screen.y + at.y), c.expected)
        << c.what << " at (" << c.screen.x << ", " << c.screen.y << ")";
  }
  EXPECT_EQ(CapturedAt(bits, size, 2, 2), kUntouched) << "outside the part";
  EXPECT_EQ(CapturedAt(bits, size, 226, 176), kUntouched) << "outside the part";
}

}  // namespace
}  // namespace x11_test
