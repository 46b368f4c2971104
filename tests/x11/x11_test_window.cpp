#include "tests/x11/x11_test_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <memory>

namespace x11_test {

namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

void SetText(Display* display, Window window, Atom property, Atom type, const std::string& text) {
  XChangeProperty(display, window, property, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
}

struct XFreer {
  void operator()(unsigned char* data) const { XFree(data); }
};

}  // namespace

TestWindow::TestWindow(const browser_test::XDisplay& display, const TestWindowParams& params)
    : m_display(display.Get()) {
  const Window parent = params.parent != 0 ? params.parent : display.Root();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = params.overrideRedirect ? True : False;
  attributes.event_mask = params.eventMask;
  attributes.background_pixel = BlackPixel(m_display, DefaultScreen(m_display));
  m_window =
      XCreateWindow(m_display, parent, params.rect.left, params.rect.top,
                    static_cast<unsigned>(params.rect.Width()),
                    static_cast<unsigned>(params.rect.Height()), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWEventMask | CWBackPixel, &attributes);
  SetTexts(params);
  SetHints(params);
  if (params.map) XMapWindow(m_display, m_window);
  XSync(m_display, False);
}

void TestWindow::Destroy() {
  if (m_window == 0) return;
  XDestroyWindow(m_display, m_window);
  XSync(m_display, False);
  m_window = 0;
}

void TestWindow::SetTexts(const TestWindowParams& params) const {
  if (!params.title.empty()) {
    const Atom utf8 = Intern(m_display, "UTF8_STRING");
    SetText(m_display, m_window, Intern(m_display, "_NET_WM_NAME"), utf8, params.title);
    SetText(m_display, m_window, XA_WM_NAME, utf8, params.title);
  }
  if (!params.latin1Name.empty()) {
    SetText(m_display, m_window, XA_WM_NAME, XA_STRING, params.latin1Name);
  }
  if (!params.instance.empty() || !params.className.empty()) {
    std::string both = params.instance + '\0' + params.className + '\0';
    SetText(m_display, m_window, XA_WM_CLASS, XA_STRING, both);
  }
}

void TestWindow::SetHints(const TestWindowParams& params) const {
  if (params.parent == 0) {
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = params.rect.left;
    size.y = params.rect.top;
    size.width = params.rect.Width();
    size.height = params.rect.Height();
    XSetWMNormalHints(m_display, m_window, &size);
  }
  if (params.owner != 0) XSetTransientForHint(m_display, m_window, params.owner);
  if (!params.type.empty()) {
    const long type = static_cast<long>(Intern(m_display, params.type.c_str()));
    XChangeProperty(m_display, m_window, Intern(m_display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
  }
}

bool IsManagedAndViewable(const browser_test::XDisplay& display, Window window) {
  Display* connection = display.Get();
  const Atom wmState = Intern(connection, "WM_STATE");
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* raw = nullptr;
  if (XGetWindowProperty(connection, window, wmState, 0, 2, False, wmState, &type, &format, &count,
                         &remaining, &raw) != Success) {
    return false;
  }
  const std::unique_ptr<unsigned char, XFreer> data(raw);
  if (!data || format != 32 || count < 1) return false;
  if (*reinterpret_cast<const long*>(data.get()) != NormalState) return false;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(connection, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

}  // namespace x11_test
