#include "platform/x11/x11_capture.h"

#include <algorithm>
#include <utility>

#include "platform/x11/x11_image_copy.h"
#include "platform/x11/x11_images.h"
#include "platform/x11/x11_pixel_decoder.h"
#include "platform/x11/x11_window_composition.h"
#include "platform/x11/x11_window_reader.h"

namespace {

constexpr std::size_t kSharedImagesKept = 4;

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

std::size_t ByteCount(const Rect& rect) {
  return static_cast<std::size_t>(rect.Width()) * static_cast<std::size_t>(rect.Height()) * 4;
}

}  // namespace

X11Capture::X11Capture(X11Connection& connection, bool useSharedMemory, const ThreadsAndTime& clock,
                       X11SharedImageMaker makeSharedImage)
    : m_connection(connection),
      m_useSharedMemory(useSharedMemory),
      m_clock(clock),
      m_makeSharedImage(std::move(makeSharedImage)) {}

X11Capture::~X11Capture() {
  // Detaching the shared segment talks to the server.
  const X11Connection::Session session = m_connection.Begin();
  m_shared.clear();
}

bool X11Capture::CaptureScreenRect(const Rect& rect, std::span<std::byte> bits, int& bitsPerPixel) {
  if (rect.IsEmpty() || bits.size() != ByteCount(rect)) return false;
  X11Connection::Session session = m_connection.Begin();
  bitsPerPixel = DefaultDepth(m_connection.Get(), m_connection.ScreenNumber());
  const Size screen = m_connection.ScreenSize();
  const Rect part = Intersection(rect, {0, 0, screen.width, screen.height});
  // What lies off the screen reads black.
  if (part != rect) std::ranges::fill(bits, std::byte{0});
  if (part.IsEmpty()) return true;
  return ReadPart(session, part, rect, bits);
}

bool X11Capture::ReadPart(X11Connection::Session& session, const Rect& part, const Rect& rect,
                          std::span<std::byte> bits) {
  Display* display = m_connection.Get();
  const Point at{part.left - rect.left, part.top - rect.top};
  const Size captureSize{rect.Width(), rect.Height()};
  if (!m_rootReadable) {
    m_rootReadable = RootWindowIsReadable(display, m_connection.Root(), session.Trap());
  }
  // Rootless XWayland: the screen is only in the windows themselves.
  if (!*m_rootReadable) {
    m_lastReadShared = false;
    const X11WindowReader reader(display, m_connection.Atoms(), m_connection.Root());
    return ComposeFromWindows(display, reader, session.Trap(), part, at, captureSize, bits);
  }
  const X11PixelDecoder decoder = X11PixelDecoder::ForScreen(display, m_connection.ScreenNumber());
  X11ShmImage* shared = SharedImageOfSize(session, {part.Width(), part.Height()});
  if (shared != nullptr && shared->Read(m_connection.Root(), part.left, part.top)) {
    CopyImageBottomUp(shared->Image(), decoder, at, captureSize, bits);
    m_lastReadShared = true;
    return true;
  }
  const X11ImagePtr image(XGetImage(display, m_connection.Root(), part.left, part.top,
                                    static_cast<unsigned>(part.Width()),
                                    static_cast<unsigned>(part.Height()), AllPlanes, ZPixmap));
  if (!image) return false;
  CopyImageBottomUp(*image, decoder, at, captureSize, bits);
  m_lastReadShared = false;
  return true;
}

X11ShmImage* X11Capture::SharedImageOfSize(X11Connection::Session& session, Size size) {
  if (!m_useSharedMemory) return nullptr;
  const auto kept = std::ranges::find_if(m_shared, [&](const auto& image) {
    return image->Width() == size.width && image->Height() == size.height;
  });
  if (kept != m_shared.end()) {
    std::rotate(m_shared.begin(), kept, kept + 1);
    return m_shared.front().get();
  }
  if (RecentlyFailed(size)) return nullptr;
  std::unique_ptr<X11ShmImage> made = m_makeSharedImage(m_connection, size, session.Trap());
  // One failure (the system short of segments for a moment, a refused attachment) must not
  // cost shared memory for good: XGetImage reads meanwhile, and this size is tried again later.
  if (!made) {
    m_lastFailure = Failure{size, m_clock.GetTickCount()};
    return nullptr;
  }
  m_lastFailure.reset();
  if (m_shared.size() == kSharedImagesKept) m_shared.pop_back();
  m_shared.insert(m_shared.begin(), std::move(made));
  return m_shared.front().get();
}

bool X11Capture::RecentlyFailed(Size size) const {
  if (!m_lastFailure || m_lastFailure->size != size) return false;
  // Unsigned subtraction stays right when the tick count wraps.
  return m_clock.GetTickCount() - m_lastFailure->tick < kSharedMemoryRetryDelay;
}

std::unique_ptr<X11ShmImage> X11Capture::MakeSharedImage(X11Connection& connection, Size size,
                                                         X11ErrorTrap& trap) {
  return X11ShmImage::Create(connection.Get(), connection.ScreenNumber(), size.width, size.height,
                             trap);
}
