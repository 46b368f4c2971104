#include "platform/x11/x11_window_reader.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/x11/x11_geometry.h"
#include "platform/x11/x11_images.h"
#include "platform/x11/x11_properties.h"

namespace {

// _NET_FRAME_EXTENTS: left, right, top, bottom.
constexpr std::size_t kFrameExtentCount = 4;

bool Contains(const std::vector<unsigned long>& values, unsigned long value) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace

std::optional<XWindowAttributes> X11WindowReader::Attributes(Window window) const {
  if (window == 0) return std::nullopt;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(m_display, window, &attributes) == 0) return std::nullopt;
  return attributes;
}

std::optional<X11TreeLinks> X11WindowReader::Links(Window window) const {
  if (window == 0) return std::nullopt;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(m_display, window, &root, &parent, &children, &count) == 0) return std::nullopt;
  const std::unique_ptr<Window, XFreer> owned(children);
  X11TreeLinks links{.parent = parent};
  if (children != nullptr) links.children.assign(children, children + count);
  return links;
}

bool X11WindowReader::IsTopLevel(Window window, Window parent) const {
  return parent == m_root || IsManaged(window);
}

Window X11WindowReader::TopLevelOf(Window window) const {
  while (window != 0 && window != m_root) {
    const std::optional<X11TreeLinks> links = Links(window);
    if (!links) return 0;
    if (IsTopLevel(window, links->parent)) return window;
    window = links->parent;
  }
  return 0;
}

Window X11WindowReader::ClientInside(Window frame) const {
  std::deque<Window> waiting{frame};
  while (!waiting.empty()) {
    const Window window = waiting.front();
    waiting.pop_front();
    if (IsManaged(window)) return window;
    if (const std::optional<X11TreeLinks> links = Links(window)) {
      waiting.insert(waiting.end(), links->children.begin(), links->children.end());
    }
  }
  return 0;
}

Window X11WindowReader::Owner(Window window) const {
  Window owner = 0;
  if (XGetTransientForHint(m_display, window, &owner) == 0) return 0;
  // Transient for the root means transient for the whole group, not owned by one window.
  if (owner == m_root || owner == window || !Exists(owner)) return 0;
  return owner;
}

bool X11WindowReader::IsIconic(Window window) const {
  const std::vector<unsigned long> states =
      ReadLongs(m_display, window, m_atoms.netWmState, XA_ATOM);
  if (Contains(states, m_atoms.netWmStateHidden)) return true;
  const std::optional<unsigned long> wmState =
      ReadLong(m_display, window, m_atoms.wmState, m_atoms.wmState);
  return wmState == static_cast<unsigned long>(IconicState);
}

bool X11WindowReader::IsShown(Window window) const {
  while (window != 0 && window != m_root) {
    const std::optional<XWindowAttributes> attributes = Attributes(window);
    const std::optional<X11TreeLinks> links = Links(window);
    if (!attributes || !links) return false;
    const bool mapped = attributes->map_state != IsUnmapped;
    if (IsTopLevel(window, links->parent)) return mapped || IsIconic(window);
    if (!mapped) return false;
    window = links->parent;
  }
  return window == m_root;
}

bool X11WindowReader::HasExcludedType(Window window) const {
  const std::vector<unsigned long> types =
      ReadLongs(m_display, window, m_atoms.netWmWindowType, XA_ATOM);
  return std::ranges::any_of(m_atoms.excludedWindowTypes,
                             [&](Atom excluded) { return Contains(types, excluded); });
}

Window X11WindowReader::FrameOf(Window window) const {
  while (window != 0 && window != m_root) {
    const std::optional<X11TreeLinks> links = Links(window);
    if (!links) return 0;
    if (links->parent == m_root) return window;
    window = links->parent;
  }
  return 0;
}

std::optional<Rect> X11WindowReader::OuterRect(Window window, X11FrameExtents& frameExtents) const {
  const std::optional<Rect> own = BorderRect(window);
  if (!own) return std::nullopt;
  Rect rect = *own;
  // Right after the rectangle's replies, as the kept extents need.
  const std::vector<unsigned long> extents = frameExtents.Of(m_display, window);
  if (extents.size() == kFrameExtentCount) {
    rect.left -= static_cast<int>(extents[0]);
    rect.right += static_cast<int>(extents[1]);
    rect.top -= static_cast<int>(extents[2]);
    rect.bottom += static_cast<int>(extents[3]);
    return rect;
  }
  // A manager that does not announce its frame's extents (twm, for one) still wraps the client
  // in a frame: the child of the root that holds it.
  if (!IsManaged(window)) return rect;
  const Window frame = FrameOf(window);
  if (frame == 0 || frame == window) return rect;
  return BorderRect(frame).value_or(rect);
}

std::optional<Rect> X11WindowReader::BorderRect(Window window) const {
  // The geometry alone is one trip to the server; the attributes would be two.
  if (window == 0) return std::nullopt;
  const std::optional<X11Geometry> geometry = GetGeometry(m_display, window);
  if (!geometry) return std::nullopt;
  const std::optional<Point> origin = RootOrigin(window);
  if (!origin) return std::nullopt;
  const int frame = static_cast<int>(geometry->border);
  return Rect{origin->x - frame, origin->y - frame,
              origin->x + static_cast<int>(geometry->width) + frame,
              origin->y + static_cast<int>(geometry->height) + frame};
}

bool X11WindowReader::IsManaged(Window window) const {
  return ReadProperty(m_display, window, m_atoms.wmState).has_value();
}

std::optional<Point> X11WindowReader::RootOrigin(Window window) const {
  int x = 0;
  int y = 0;
  Window child = 0;
  if (XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &child) == 0) {
    return std::nullopt;
  }
  return Point{x, y};
}
