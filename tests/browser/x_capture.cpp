#include "tests/browser/x_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

}  // namespace

std::optional<ScreenImage> CaptureScreen(const XDisplay& display) {
  Display* connection = display.Get();
  const Visual* visual = DefaultVisual(connection, DefaultScreen(connection));
  const int depth = DefaultDepth(connection, DefaultScreen(connection));
  if (visual->c_class != TrueColor || (depth != 24 && depth != 32)) return std::nullopt;
  ScreenImage screen{display.Width(), display.Height(), {}};
  const ImagePointer image(XGetImage(connection, display.Root(), 0, 0,
                                     static_cast<unsigned>(screen.width),
                                     static_cast<unsigned>(screen.height), AllPlanes, ZPixmap));
  if (!image) return std::nullopt;
  screen.pixels.resize(static_cast<std::size_t>(screen.width) * screen.height);
  const bool direct = image->bits_per_pixel == 32;
  const ChannelReader red(image->red_mask);
  const ChannelReader green(image->green_mask);
  const ChannelReader blue(image->blue_mask);
  std::size_t index = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const unsigned long value = direct ? ReadPixel32(*image, x, y) : XGetPixel(image.get(), x, y);
      screen.pixels[index++] = red(value) << 16 | green(value) << 8 | blue(value);
    }
  }
  return screen;
}

}  // namespace browser_test
