#include "tests/browser/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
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

std::string Title(const XDisplay& display, XWindowId window) {
  int items = 0;
  const Atom utf8 = XInternAtom(display.Get(), "UTF8_STRING", False);
  std::vector<unsigned char> bytes = ReadProperty(display, window, "_NET_WM_NAME", utf8, items);
  if (bytes.empty()) bytes = ReadProperty(display, window, "WM_NAME", XA_STRING, items);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

bool HasWindowManager(const XDisplay& display) {
  return !ReadWindows(display, display.Root(), "_NET_SUPPORTING_WM_CHECK").empty();
}

std::optional<XWindowId> FindWindowByTitle(const XDisplay& display, std::string_view text) {
  for (const XWindowId window : ReadWindows(display, display.Root(), "_NET_CLIENT_LIST")) {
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
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display.Get(), "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = kSourceIsPager;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display.Get(), display.Root(), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display.Get(), False);
}

}  // namespace browser_test
