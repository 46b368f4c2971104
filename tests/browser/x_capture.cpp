#include "tests/browser/x_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace browser_test {

namespace {

struct ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePointer = std::unique_ptr<XImage, ImageDestroyer>;

// One colour channel of the image's pixel values, scaled to 8 bits.
class ChannelReader {
 public:
  explicit ChannelReader(unsigned long mask) : m_mask(mask) {
    if (mask == 0) return;
    while ((mask >> m_shift & 1) == 0) ++m_shift;
    m_maximum = mask >> m_shift;
  }
  std::uint32_t operator()(unsigned long value) const {
    return static_cast<std::uint32_t>(((value & m_mask) >> m_shift) * 255 / m_maximum);
  }

 private:
  unsigned long m_mask;
  int m_shift = 0;
  unsigned long m_maximum = 1;
};

// A 32-bit pixel read straight from the image's bytes in the image's byte order.
unsigned long ReadPixel32(const XImage& image, int x, int y) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(image.data) +
                      static_cast<std::size_t>(y) * static_cast<std::size_t>(image.bytes_per_line) +
                      static_cast<std::size_t>(x) * 4;
  if (image.byte_order == LSBFirst) {
    return static_cast<unsigned long>(bytes[0]) | static_cast<unsigned long>(bytes[1]) << 8 |
           static_cast<unsigned long>(bytes[2]) << 16 | static_cast<unsigned long>(bytes[3]) << 24;
  }
  return static_cast<unsigned long>(bytes[3]) | static_cast<unsigned long>(bytes[2]) << 8 |
         static_cast<unsigned long>(bytes[1]) << 16 | static_cast<unsigned long>(bytes[0]) << 24;
}

// Lays the image over the screen picture with its top-left corner at (left, top). With
// withAlpha, a 32-bit deep window's pixels whose alpha is 0 (the transparent margins of
// weston's frames) leave the picture as it is.
void Paint(const XImage& image, int left, int top, bool withAlpha, ScreenImage& screen) {
  const bool direct = image.bits_per_pixel == 32;
  const ChannelReader red(image.red_mask);
  const ChannelReader green(image.green_mask);
  const ChannelReader blue(image.blue_mask);
  const unsigned long alpha =
      withAlpha && image.depth == 32
          ? 0xFFFFFFFFUL & ~(image.red_mask | image.green_mask | image.blue_mask)
          : 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned long value =
          direct ? ReadPixel32(image, x, y) : XGetPixel(const_cast<XImage*>(&image), x, y);
      if (alpha != 0 && (value & alpha) == 0) continue;
      screen.pixels[static_cast<std::size_t>(top + y) * screen.width + left + x] =
          red(value) << 16 | green(value) << 8 | blue(value);
    }
  }
}

// Rootless XWayland keeps no pixels in the root window: each viewable child of the root is
// read by itself and laid over those below it.
void PaintWindows(const XDisplay& display, ScreenImage& screen) {
  Display* connection = display.Get();
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(connection, display.Root(), &root, &parent, &children, &count) == 0) return;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.c_class != InputOutput) {
      continue;
    }
    const int left = std::max(attributes.x, 0);
    const int top = std::max(attributes.y, 0);
    const int right = std::min(attributes.x + attributes.width, screen.width);
    const int bottom = std::min(attributes.y + attributes.height, screen.height);
    if (right <= left || bottom <= top) continue;
    const ImagePointer image(XGetImage(connection, children[i], left - attributes.x,
                                       top - attributes.y, static_cast<unsigned>(right - left),
                                       static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap));
    if (image) Paint(*image, left, top, true, screen);
  }
  if (children != nullptr) XFree(children);
}

}  // namespace

std::optional<ScreenImage> CaptureScreen(const XDisplay& display) {
  Display* connection = display.Get();
  const Visual* visual = DefaultVisual(connection, DefaultScreen(connection));
  const int depth = DefaultDepth(connection, DefaultScreen(connection));
  if (visual->c_class != TrueColor || (depth != 24 && depth != 32)) return std::nullopt;
  ScreenImage screen{display.Width(), display.Height(), {}};
  screen.pixels.resize(static_cast<std::size_t>(screen.width) * screen.height);
  const ImagePointer image(XGetImage(connection, display.Root(), 0, 0,
                                     static_cast<unsigned>(screen.width),
                                     static_cast<unsigned>(screen.height), AllPlanes, ZPixmap));
  if (image) {
    Paint(*image, 0, 0, false, screen);
  } else {
    PaintWindows(display, screen);
  }
  return screen;
}

}  // namespace browser_test
