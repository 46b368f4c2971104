#include "tests/browser/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace browser_test {

namespace {

struct XFreer {
  void operator()(unsigned char* data) const { XFree(data); }
};

// The values of a property of the given type and format; empty when it is missing.
std::vector<unsigned char> ReadProperty(const XDisplay& display, XWindowId window, const char* name,
                                        Atom type, int& items) {
  items = 0;
  const Atom property = XInternAtom(display.Get(), name, False);
  Atom actualType = 0;
  int actualFormat = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  const int status = XGetWindowProperty(display.Get(), window, property, 0, 1 << 16, False, type,
                                        &actualType, &actualFormat, &count, &remaining, &raw);
  const std::unique_ptr<unsigned char, XFreer> data(raw);
  if (status != Success || !data || actualType != type) return {};
  const std::size_t itemSize = actualFormat == 32 ? sizeof(long) : actualFormat / 8;
  items = static_cast<int>(count);
  return std::vector<unsigned char>(data.get(), data.get() + count * itemSize);
}

std::vector<XWindowId> ReadWindows(const XDisplay& display, XWindowId window, const char* name) {
  int items = 0;
  const std::vector<unsigned char> bytes = ReadProperty(display, window, name, XA_WINDOW, items);
  std::vector<XWindowId> windows(static_cast<std::size_t>(items));
  for (std::size_t i = 0; i < windows.size(); ++i) {
    long value = 0;
    std::copy_n(bytes.data() + i * sizeof(long), sizeof(long),
                reinterpret_cast<unsigned char*>(&value));
    windows[i] = static_cast<XWindowId>(value);
  }
  return windows;
}

// Turns X errors into a flag while it lives, so that asking about a window that has just gone
// fails quietly instead of ending the test program through Xlib's default handler.
class ErrorTrap {
 public:
  explicit ErrorTrap(const XDisplay& display) : m_display(display) {
    XSync(m_display.Get(), False);
    s_failed = false;
    m_previous = XSetErrorHandler(&ErrorTrap::Note);
  }
  ~ErrorTrap() { XSetErrorHandler(m_previous); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Whether a request since the trap was set failed.
  bool Failed() const {
    XSync(m_display.Get(), False);
    return s_failed;
  }

 private:
  static int Note(Display*, XErrorEvent*) {
    s_failed = true;
    return 0;
  }

  static inline bool s_failed = false;
  const XDisplay& m_display;
  XErrorHandler m_previous = nullptr;
};

void SendToWindowManager(const XDisplay& display, XWindowId window, const char* message,
                         std::initializer_list<long> data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.Get(), message, False);
  event.xclient.format = 32;
  std::copy(data.begin(), data.end(), event.xclient.data.l);
  XSendEvent(display.Get(), display.Root(), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display.Get(), False);
}

std::string Title(const XDisplay& display, XWindowId window) {
  int items = 0;
  const Atom utf8 = XInternAtom(display.Get(), "UTF8_STRING", False);
  std::vector<unsigned char> bytes = ReadProperty(display, window, "_NET_WM_NAME", utf8, items);
  if (bytes.empty()) bytes = ReadProperty(display, window, "WM_NAME", XA_STRING, items);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<XWindowId> Children(const XDisplay& display, XWindowId window) {
  Window root = 0;
  Window parent = 0;
  Window* raw = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display.Get(), window, &root, &parent, &raw, &count) == 0) return {};
  const std::unique_ptr<Window, void (*)(Window*)> children(raw, [](Window* data) {
    if (data != nullptr) XFree(data);
  });
  return std::vector<XWindowId>(raw, raw + count);
}

bool IsManaged(const XDisplay& display, XWindowId window) {
  int items = 0;
  const Atom state = XInternAtom(display.Get(), "WM_STATE", False);
  return !ReadProperty(display, window, "WM_STATE", state, items).empty();
}

// The managed top-level windows: the window manager's list, or where the manager keeps none
// (weston's, for XWayland), the windows carrying WM_STATE among the root's children and
// theirs, where a manager's frames hold them.
std::vector<XWindowId> ManagedWindows(const XDisplay& display) {
  std::vector<XWindowId> managed = ReadWindows(display, display.Root(), "_NET_CLIENT_LIST");
  if (!managed.empty()) return managed;
  const ErrorTrap trap(display);
  for (const XWindowId child : Children(display, display.Root())) {
    if (IsManaged(display, child)) managed.push_back(child);
    for (const XWindowId grandchild : Children(display, child)) {
      if (IsManaged(display, grandchild)) managed.push_back(grandchild);
    }
  }
  return managed;
}

}  // namespace

bool HasWindowManager(const XDisplay& display) {
  return !ReadWindows(display, display.Root(), "_NET_SUPPORTING_WM_CHECK").empty();
}

std::optional<XWindowId> FindWindowByTitle(const XDisplay& display, std::string_view text) {
  for (const XWindowId window : ManagedWindows(display)) {
    if (Title(display, window).find(text) != std::string::npos) return window;
  }
  return std::nullopt;
}

XWindowId ActiveWindow(const XDisplay& display) {
  const std::vector<XWindowId> active = ReadWindows(display, display.Root(), "_NET_ACTIVE_WINDOW");
  return active.empty() ? 0 : active.front();
}

void RequestActivation(const XDisplay& display, XWindowId window) {
  constexpr long kSourceIsPager = 2;
  SendToWindowManager(display, window, "_NET_ACTIVE_WINDOW", {kSourceIsPager, CurrentTime});
}

std::optional<Rect> ClientRectOnScreen(const XDisplay& display, XWindowId window) {
  const ErrorTrap trap(display);
  XWindowAttributes attributes{};
  int x = 0;
  int y = 0;
  Window child = 0;
  const bool known =
      XGetWindowAttributes(display.Get(), window, &attributes) != 0 &&
      XTranslateCoordinates(display.Get(), window, display.Root(), 0, 0, &x, &y, &child) != 0;
  if (!known || trap.Failed()) return std::nullopt;
  return Rect{x, y, x + attributes.width, y + attributes.height};
}

std::optional<Rect> FrameRectOnScreen(const XDisplay& display, XWindowId window) {
  std::optional<Rect> rect = ClientRectOnScreen(display, window);
  int items = 0;
  const std::vector<unsigned char> extents =
      ReadProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, items);
  if (!rect || items != 4) return rect;
  std::array<long, 4> sides{};  // left, right, top, bottom
  std::memcpy(sides.data(), extents.data(), sizeof(sides));
  return Rect{rect->left - static_cast<int>(sides[0]), rect->top - static_cast<int>(sides[2]),
              rect->right + static_cast<int>(sides[1]), rect->bottom + static_cast<int>(sides[3])};
}

void MoveWindowTo(const XDisplay& display, XWindowId window, int x, int y) {
  // A pager's move request (_NET_MOVERESIZE_WINDOW): the frame's top-left goes to the point.
  constexpr long kNorthWestFromPagerWithXAndY = NorthWestGravity | 1 << 8 | 1 << 9 | 2 << 12;
  SendToWindowManager(display, window, "_NET_MOVERESIZE_WINDOW",
                      {kNorthWestFromPagerWithXAndY, x, y, 0, 0});
}

void MinimiseWindow(const XDisplay& display, XWindowId window) {
  XIconifyWindow(display.Get(), window, DefaultScreen(display.Get()));
  XSync(display.Get(), False);
}

bool IsMinimised(const XDisplay& display, XWindowId window) {
  const Atom hidden = XInternAtom(display.Get(), "_NET_WM_STATE_HIDDEN", False);
  int items = 0;
  const std::vector<unsigned char> bytes =
      ReadProperty(display, window, "_NET_WM_STATE", XA_ATOM, items);
  for (int i = 0; i < items; ++i) {
    long value = 0;
    std::copy_n(bytes.data() + static_cast<std::size_t>(i) * sizeof(long), sizeof(long),
                reinterpret_cast<unsigned char*>(&value));
    if (static_cast<Atom>(value) == hidden) return true;
  }
  return false;
}

void RequestClose(const XDisplay& display, XWindowId window) {
  constexpr long kSourceIsPager = 2;
  SendToWindowManager(display, window, "_NET_CLOSE_WINDOW", {CurrentTime, kSourceIsPager});
}

}  // namespace browser_test
