#include "platform/x11/x11_window_composition.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/x11/x11_images.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF;

// A pixel value of a TrueColor image cut into its colour channels and its alpha: the bits of a
// 32-bit deep image that no colour mask covers. Images of other depths are opaque.
class PixelChannels {
 public:
  explicit PixelChannels(const XImage& image)
      : m_red(image.red_mask),
        m_green(image.green_mask),
        m_blue(image.blue_mask),
        m_alpha(image.depth == 32
                    ? 0xFFFFFFFFUL & ~(image.red_mask | image.green_mask | image.blue_mask)
                    : 0) {}

  std::uint32_t Red(unsigned long pixel) const { return Channel(pixel, m_red); }
  std::uint32_t Green(unsigned long pixel) const { return Channel(pixel, m_green); }
  std::uint32_t Blue(unsigned long pixel) const { return Channel(pixel, m_blue); }
  std::uint32_t Alpha(unsigned long pixel) const {
    return m_alpha == 0 ? kOpaque : Channel(pixel, m_alpha);
  }

 private:
  // The channel's value scaled to 8 bits (its top 8 bits, or widened by shifting).
  static std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int bits = std::popcount(mask);
    const auto value = static_cast<std::uint32_t>((pixel & mask) >> std::countr_zero(mask));
    return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
  }

  unsigned long m_red;
  unsigned long m_green;
  unsigned long m_blue;
  unsigned long m_alpha;
};

unsigned long Word(const char* bytes) {
  std::uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// out = source + below * (1 - alpha), the source's colour premultiplied by its alpha.
std::byte Over(std::uint32_t source, std::byte below, std::uint32_t alpha) {
  const std::uint32_t kept = std::to_integer<std::uint32_t>(below) * (kOpaque - alpha) / kOpaque;
  return static_cast<std::byte>(std::min<std::uint32_t>(source + kept, kOpaque));
}

// Where pixel (x, y) of the capture, y from the top, starts in its bottom-up bytes.
std::size_t ByteOffset(int x, int y, Size captureSize) {
  return (static_cast<std::size_t>(captureSize.height - 1 - y) * captureSize.width +
          static_cast<std::size_t>(x)) *
         4;
}

// Clears the rectangle of the capture (capture coordinates) to black.
void FillBlack(const Rect& inCapture, Size captureSize, std::span<std::byte> bits) {
  for (int y = inCapture.top; y < inCapture.bottom; ++y) {
    const auto start = static_cast<std::ptrdiff_t>(ByteOffset(inCapture.left, y, captureSize));
    std::fill_n(bits.begin() + start, inCapture.Width() * 4, std::byte{0});
  }
}

// Lays the image over the capture with its top-left corner at `to` (capture coordinates).
void Blend(XImage& image, Point to, Size captureSize, std::span<std::byte> bits) {
  const PixelChannels channels(image);
  // The common case: 32-bit pixels in this machine's byte order, read as words.
  const bool wordPixels = image.bits_per_pixel == 32 &&
                          std::endian::native == std::endian::little &&
                          image.byte_order == LSBFirst;
  for (int y = 0; y < image.height; ++y) {
    std::size_t out = ByteOffset(to.x, to.y + y, captureSize);
    const char* row = image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
    for (int x = 0; x < image.width; ++x, out += 4) {
      const unsigned long pixel =
          wordPixels ? Word(row + static_cast<std::ptrdiff_t>(x) * 4) : XGetPixel(&image, x, y);
      const std::uint32_t alpha = channels.Alpha(pixel);
      if (alpha == 0) continue;
      bits[out] = Over(channels.Blue(pixel), bits[out], alpha);
      bits[out + 1] = Over(channels.Green(pixel), bits[out + 1], alpha);
      bits[out + 2] = Over(channels.Red(pixel), bits[out + 2], alpha);
    }
  }
}

// The inside of a viewable InputOutput window on the screen; nothing for any other window.
std::optional<Rect> ViewableArea(const X11WindowReader& reader, Window window) {
  const std::optional<XWindowAttributes> attributes = reader.Attributes(window);
  if (!attributes || attributes->map_state != IsViewable || attributes->c_class != InputOutput) {
    return std::nullopt;
  }
  const int left = attributes->x + attributes->border_width;
  const int top = attributes->y + attributes->border_width;
  return Rect{left, top, left + attributes->width, top + attributes->height};
}

}  // namespace

bool RootWindowIsReadable(Display* display, Window root, X11ErrorTrap& trap) {
  trap.SyncAndCheck();
  const X11ImagePtr pixel(XGetImage(display, root, 0, 0, 1, 1, AllPlanes, ZPixmap));
  return trap.SyncAndCheck() && pixel != nullptr;
}

bool ComposeFromWindows(Display* display, const X11WindowReader& reader, X11ErrorTrap& trap,
                        const Rect& part, Point at, Size captureSize, std::span<std::byte> bits) {
  const std::optional<X11TreeLinks> links = reader.Links(reader.Root());
  if (!links) return false;
  FillBlack({at.x, at.y, at.x + part.Width(), at.y + part.Height()}, captureSize, bits);
  for (const Window child : links->children) {
    const std::optional<Rect> area = ViewableArea(reader, child);
    const Rect shown = area ? area->Intersect(part) : Rect{};
    if (shown.IsEmpty()) continue;
    const X11ImagePtr image(XGetImage(display, child, shown.left - area->left,
                                      shown.top - area->top, static_cast<unsigned>(shown.Width()),
                                      static_cast<unsigned>(shown.Height()), AllPlanes, ZPixmap));
    // Gone or unmapped since it was listed: what lies below shows instead.
    if (!image) continue;
    Blend(*image, {at.x + shown.left - part.left, at.y + shown.top - part.top}, captureSize, bits);
  }
  trap.SyncAndCheck();
  return true;
}
