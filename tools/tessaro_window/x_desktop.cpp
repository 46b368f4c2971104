#include "tools/tessaro_window/x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace tessaro_window {

namespace {

// Gives the receiving program time to see each event separately.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

struct XFreer {
  void operator()(void* data) const { XFree(data); }
};

struct ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// The items of a property of format 32, or of format 8 as one text.
template <typename Item>
std::vector<Item> ReadProperty(Display* display, Window window, const char* name, Atom type) {
  const Atom property = XInternAtom(display, name, False);
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, 1 << 16, False, type,
                                        &actualType, &format, &count, &remaining, &raw);
  const std::unique_ptr<unsigned char, XFreer> data(raw);
  if (status != Success || !data || actualType != type) return {};
  const auto* items = reinterpret_cast<const Item*>(data.get());
  return std::vector<Item>(items, items + count);
}

std::string TitleOf(Display* display, Window window) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  std::vector<char> title = ReadProperty<char>(display, window, "_NET_WM_NAME", utf8);
  if (title.empty()) title = ReadProperty<char>(display, window, "WM_NAME", XA_STRING);
  return std::string(title.begin(), title.end());
}

// One colour channel of the image's pixel values, scaled to 8 bits.
std::uint32_t Channel(unsigned long value, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while ((mask >> shift & 1) == 0) ++shift;
  return static_cast<std::uint32_t>(((value & mask) >> shift) * 255 / (mask >> shift));
}

}  // namespace

void XDesktop::Closer::operator()(_XDisplay* display) const { XCloseDisplay(display); }

XDesktop::XDesktop() : m_display(XOpenDisplay(nullptr)) {
  // A window that goes while it is asked about is simply not found.
  if (m_display) XSetErrorHandler(IgnoreErrors);
}

Size XDesktop::ScreenSize() const {
  const int screen = DefaultScreen(m_display.get());
  return {DisplayWidth(m_display.get(), screen), DisplayHeight(m_display.get(), screen)};
}

unsigned long XDesktop::FindWindow(std::string_view title) const {
  Display* display = m_display.get();
  for (const long window :
       ReadProperty<long>(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW)) {
    if (TitleOf(display, static_cast<Window>(window)).find(title) != std::string::npos) {
      return static_cast<unsigned long>(window);
    }
  }
  return 0;
}

std::optional<Rect> XDesktop::InsideOf(unsigned long window) const {
  Display* display = m_display.get();
  XWindowAttributes attributes{};
  int x = 0;
  int y = 0;
  Window child = 0;
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) ==
          0) {
    return std::nullopt;
  }
  return Rect{x, y, x + attributes.width, y + attributes.height};
}

std::optional<RgbPicture> XDesktop::Capture(const Rect& rect) const {
  Display* display = m_display.get();
  const Visual* visual = DefaultVisual(display, DefaultScreen(display));
  const int depth = DefaultDepth(display, DefaultScreen(display));
  if (visual->c_class != TrueColor || (depth != 24 && depth != 32)) return std::nullopt;
  const Size screen = ScreenSize();
  const Rect onScreen = rect.Intersect({0, 0, screen.width, screen.height});
  RgbPicture picture{rect.Width(), rect.Height(), {}};
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  if (onScreen.IsEmpty()) return picture;
  const std::unique_ptr<XImage, ImageDestroyer> image(
      XGetImage(display, DefaultRootWindow(display), onScreen.left, onScreen.top,
                static_cast<unsigned>(onScreen.Width()), static_cast<unsigned>(onScreen.Height()),
                AllPlanes, ZPixmap));
  if (!image) return std::nullopt;
  for (int y = 0; y < onScreen.Height(); ++y) {
    for (int x = 0; x < onScreen.Width(); ++x) {
      const unsigned long value = XGetPixel(image.get(), x, y);
      const std::size_t at = static_cast<std::size_t>(onScreen.top - rect.top + y) * picture.width +
                             static_cast<std::size_t>(onScreen.left - rect.left + x);
      picture.pixels[at] = Channel(value, image->red_mask) << 16 |
                           Channel(value, image->green_mask) << 8 |
                           Channel(value, image->blue_mask);
    }
  }
  return picture;
}

void XDesktop::MoveWindow(unsigned long window, Point frameTopLeft) const {
  // _NET_MOVERESIZE_WINDOW: north-west gravity, x and y given, from a pager.
  constexpr long kGravityXYFromPager = NorthWestGravity | 1 << 8 | 1 << 9 | 2 << 12;
  Display* display = m_display.get();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = kGravityXYFromPager;
  event.xclient.data.l[1] = frameTopLeft.x;
  event.xclient.data.l[2] = frameTopLeft.y;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
}

bool XDesktop::Click(Point at) const {
  Display* display = m_display.get();
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) return false;
  const Size screen = ScreenSize();
  XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
  XSync(display, False);
  Pause();
  for (const Bool down : {True, False}) {
    XTestFakeButtonEvent(display, 1, down, CurrentTime);
    XSync(display, False);
    Pause();
  }
  XTestFakeMotionEvent(display, -1, screen.width - 1, screen.height - 1, CurrentTime);
  XSync(display, False);
  return true;
}

}  // namespace tessaro_window
