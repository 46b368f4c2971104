#include "bench/x_picture_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <vector>

#include "tests/browser/x_windows.h"
#include "tests/x11/x11_test_desktop.h"
#include "tests/x11/x11_test_window.h"

namespace {

constexpr unsigned long kRedMask = 0xFF0000;
constexpr unsigned long kGreenMask = 0x00FF00;
constexpr unsigned long kBlueMask = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

// An image whose pixels live in the caller's buffer: only the header is Xlib's to free.
struct HeaderDestroyer {
  void operator()(XImage* image) const {
    image->data = nullptr;
    XDestroyImage(image);
  }
};

// Puts pixels of 0x00RRGGBB, which a TrueColor visual with 8 bits per channel takes as they
// are, at a point of the window.
void PutPixels(Display* display, Window window, Point at, Size size,
               std::span<const std::uint32_t> pixels) {
  const int screen = DefaultScreen(display);
  std::vector<std::uint32_t> copy(pixels.begin(), pixels.end());
  const std::unique_ptr<XImage, HeaderDestroyer> image(XCreateImage(
      display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
      ZPixmap, 0, reinterpret_cast<char*>(copy.data()), static_cast<unsigned>(size.width),
      static_cast<unsigned>(size.height), 32, size.width * 4));
  if (!image) return;
  image->byte_order = LSBFirst;
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XPutImage(display, window, gc, image.get(), 0, 0, at.x, at.y, static_cast<unsigned>(size.width),
            static_cast<unsigned>(size.height));
  XFreeGC(display, gc);
  XSync(display, False);
}

}  // namespace

XPictureWindow::XPictureWindow(const browser_test::XDisplay& display, const Params& params,
                               std::span<const std::uint32_t> picture)
    : m_display(display),
      m_window(std::make_unique<x11_test::TestWindow>(
          display, x11_test::TestWindowParams{.rect = params.rect,
                                              .title = params.title,
                                              .instance = "tessaro-bench",
                                              .className = "Tessaro-bench"})),
      m_error(Show(params, picture)) {}

XPictureWindow::~XPictureWindow() = default;

std::string XPictureWindow::Show(const Params& params,
                                 std::span<const std::uint32_t> picture) const {
  Display* display = m_display.Get();
  const Visual& visual = *DefaultVisual(display, DefaultScreen(display));
  if (DefaultDepth(display, DefaultScreen(display)) < 24 || visual.red_mask != kRedMask ||
      visual.green_mask != kGreenMask || visual.blue_mask != kBlueMask) {
    return "the screen is not 24-bit TrueColor";
  }
  if (picture.size() != static_cast<std::size_t>(params.pictureSize.width) *
                            static_cast<std::size_t>(params.pictureSize.height)) {
    return "the picture's pixels do not fill its size";
  }
  const Window window = m_window->Id();
  if (!x11_test::WaitUntil([&] { return Viewable(display, window); })) {
    return "the window was never shown";
  }
  const Size page{params.rect.Width(), params.rect.Height()};
  const std::vector<std::uint32_t> white(static_cast<std::size_t>(page.width) * page.height,
                                         kWhite);
  PutPixels(display, window, {0, 0}, page, white);
  PutPixels(display, window, params.pictureAt, params.pictureSize, picture);
  return {};
}

void XPictureWindow::Activate() const {
  browser_test::RequestActivation(m_display, m_window->Id());
  XSync(m_display.Get(), False);
}
