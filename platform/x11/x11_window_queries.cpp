#include "platform/x11/x11_window_queries.h"

#include <optional>

#include "platform/x11/x11_hit_test.h"
#include "platform/x11/x11_properties.h"
#include "platform/x11/x11_resource_dpi.h"
#include "platform/x11/x11_top_levels.h"
#include "platform/x11/x11_window_manager.h"
#include "platform/x11/x11_window_reader.h"
#include "platform/x11/x11_window_text.h"

namespace {

Window ToWindow(WindowHandle handle) { return static_cast<Window>(handle); }
WindowHandle ToHandle(Window window) { return WindowHandle{window}; }

std::vector<WindowHandle> ToHandles(const std::vector<Window>& windows) {
  std::vector<WindowHandle> handles;
  handles.reserve(windows.size());
  for (const Window window : windows) handles.push_back(ToHandle(window));
  return handles;
}

// Every descendant, depth first, parents before their children, bottom sibling first.
void AppendDescendants(const X11WindowReader& reader, Window window, std::vector<Window>& out) {
  const std::optional<X11TreeLinks> links = reader.Links(window);
  if (!links) return;
  for (const Window child : links->children) {
    out.push_back(child);
    AppendDescendants(reader, child, out);
  }
}

}  // namespace

X11WindowReader X11WindowQueries::Reader() const {
  return {m_connection.Get(), m_connection.Atoms(), m_connection.Root()};
}

X11WindowManager X11WindowQueries::Manager() const {
  return {m_connection.Get(), m_connection.Atoms(), m_connection.Root()};
}

std::vector<WindowHandle> X11WindowQueries::EnumWindows() const {
  const X11Connection::Session session = m_connection.Begin();
  return ToHandles(TopLevelsTopmostFirst(Reader(), Manager()));
}

std::vector<WindowHandle> X11WindowQueries::EnumChildWindows(WindowHandle parent) const {
  const X11Connection::Session session = m_connection.Begin();
  const X11WindowReader reader = Reader();
  std::vector<Window> descendants;
  if (ToWindow(parent) != reader.Root()) {
    AppendDescendants(reader, ToWindow(parent), descendants);
    return ToHandles(descendants);
  }
  // Every window descends from the desktop: the top-level windows with theirs, leaving out
  // the window manager's frames.
  for (const Window topLevel : TopLevelsTopmostFirst(reader, Manager())) {
    descendants.push_back(topLevel);
    AppendDescendants(reader, topLevel, descendants);
  }
  return ToHandles(descendants);
}

bool X11WindowQueries::IsWindow(WindowHandle window) const {
  const X11Connection::Session session = m_connection.Begin();
  return Reader().Exists(ToWindow(window));
}

bool X11WindowQueries::IsWindowVisible(WindowHandle window) const {
  const X11Connection::Session session = m_connection.Begin();
  return Reader().IsShown(ToWindow(window));
}

bool X11WindowQueries::IsIconic(WindowHandle window) const {
  const X11Connection::Session session = m_connection.Begin();
  return Reader().IsIconic(ToWindow(window));
}

std::string X11WindowQueries::GetWindowTextA(WindowHandle window) const {
  const X11Connection::Session session = m_connection.Begin();
  return ReadWindowTitle(m_connection.Get(), m_connection.Atoms(), ToWindow(window));
}

std::string X11WindowQueries::GetClassNameA(WindowHandle window) const {
  const X11Connection::Session session = m_connection.Begin();
  return ReadWindowClass(m_connection.Get(), ToWindow(window));
}

bool X11WindowQueries::GetWindowRect(WindowHandle window, Rect& rect) const {
  const X11Connection::Session session = m_connection.Begin();
  const std::optional<Rect> outer = Reader().OuterRect(ToWindow(window), m_frameExtents);
  if (!outer) return false;
  rect = *outer;
  return true;
}

WindowHandle X11WindowQueries::GetDesktopWindow() const { return ToHandle(m_connection.Root()); }

WindowHandle X11WindowQueries::GetParent(WindowHandle window) const {
  const X11Connection::Session session = m_connection.Begin();
  const X11WindowReader reader = Reader();
  if (ToWindow(window) == reader.Root()) return kNoWindow;
  const std::optional<X11TreeLinks> links = reader.Links(ToWindow(window));
  if (!links) return kNoWindow;
  if (reader.IsTopLevel(ToWindow(window), links->parent)) {
    return ToHandle(reader.Owner(ToWindow(window)));
  }
  return ToHandle(links->parent);
}

WindowHandle X11WindowQueries::WindowFromPoint(Point point) const {
  const X11Connection::Session session = m_connection.Begin();
  return ToHandle(WindowAtPoint(Reader(), point));
}

WindowHandle X11WindowQueries::GetForegroundWindow() const {
  const X11Connection::Session session = m_connection.Begin();
  const X11WindowManager manager = Manager();
  if (manager.IsRunning()) {
    if (const std::optional<Window> active = manager.ActiveWindow()) return ToHandle(*active);
  }
  // Without a manager that says, the window holding the keyboard focus.
  Window focus = 0;
  int revertTo = 0;
  XGetInputFocus(m_connection.Get(), &focus, &revertTo);
  if (focus == None || focus == PointerRoot) return kNoWindow;
  // A manager may keep the focus on its frame; the client inside is the window it stands for.
  const X11WindowReader reader = Reader();
  const Window topLevel = reader.TopLevelOf(focus);
  const Window client = reader.IsManaged(topLevel) ? 0 : reader.ClientInside(topLevel);
  return ToHandle(client != 0 ? client : topLevel);
}

int X11WindowQueries::GetDpiForWindow(WindowHandle) const {
  // X11 has one scale for the whole screen: the desktop's Xft.dpi resource, which browsers
  // follow when they choose their device scale.
  const X11Connection::Session session = m_connection.Begin();
  const std::optional<X11Property> resources =
      ReadProperty(m_connection.Get(), m_connection.Root(), m_connection.Atoms().resourceManager);
  return DpiFromResources(resources ? resources->bytes : std::string());
}

bool X11WindowQueries::BringWindowToTop(WindowHandle window) {
  X11Connection::Session session = m_connection.Begin();
  const X11WindowReader reader = Reader();
  const std::optional<X11TreeLinks> links = reader.Links(ToWindow(window));
  if (!links || ToWindow(window) == reader.Root()) return false;
  const bool topLevel = reader.IsTopLevel(ToWindow(window), links->parent);
  // Only the requests below decide the answer, not what reading the window met on the way.
  session.Trap().SyncAndCheck();
  // A managed window is restacked by its manager; a child among its siblings.
  if (!topLevel || !Manager().RequestRaise(ToWindow(window))) {
    XRaiseWindow(m_connection.Get(), ToWindow(window));
  }
  return session.Trap().SyncAndCheck();
}

bool X11WindowQueries::SetForegroundWindow(WindowHandle window) {
  X11Connection::Session session = m_connection.Begin();
  // Keyboard focus belongs to top-level windows; a child brings its own forward.
  const Window topLevel = Reader().TopLevelOf(ToWindow(window));
  if (topLevel == 0) return false;
  // Only the requests below decide the answer, not what reading the window met on the way.
  session.Trap().SyncAndCheck();
  if (!Manager().RequestActivation(topLevel)) ActivateWithoutManager(Reader(), topLevel);
  return session.Trap().SyncAndCheck();
}

void X11WindowQueries::ActivateWithoutManager(const X11WindowReader& reader, Window topLevel) {
  Display* display = m_connection.Get();
  XRaiseWindow(display, topLevel);
  // A minimised client asks its manager for the normal state by mapping itself (ICCCM); it
  // cannot take the focus before the manager has shown it again.
  if (reader.IsIconic(topLevel)) {
    XMapWindow(display, topLevel);
    return;
  }
  XSetInputFocus(display, topLevel, RevertToParent, CurrentTime);
}
