#include "platform/x11/x11_hit_test.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A window found under the point, and the root position of its inside top-left corner, where
// its children's coordinates start.
struct Hit {
  Window window = 0;
  Point origin{};
};

// The topmost child of the hit that is viewable, draws, and holds the point; nothing when no
// child does.
std::optional<Hit> ChildAt(const X11WindowReader& reader, const Hit& parent, Point point) {
  const std::optional<X11TreeLinks> links = reader.Links(parent.window);
  if (!links) return std::nullopt;
  for (auto child = links->children.rbegin(); child != links->children.rend(); ++child) {
    const std::optional<XWindowAttributes> attributes = reader.Attributes(*child);
    if (!attributes || attributes->map_state != IsViewable || attributes->c_class != InputOutput) {
      continue;
    }
    const int border = attributes->border_width;
    const Point corner{parent.origin.x + attributes->x, parent.origin.y + attributes->y};
    const Rect outer{corner.x, corner.y, corner.x + attributes->width + 2 * border,
                     corner.y + attributes->height + 2 * border};
    if (outer.Contains(point)) return Hit{*child, {corner.x + border, corner.y + border}};
  }
  return std::nullopt;
}

// The windows from a child of the root down to the deepest one under the point.
std::vector<Window> PathTo(const X11WindowReader& reader, Point point) {
  std::vector<Window> path;
  Hit current{reader.Root(), {0, 0}};
  while (const std::optional<Hit> child = ChildAt(reader, current, point)) {
    current = *child;
    path.push_back(current.window);
  }
  return path;
}

}  // namespace

Window WindowAtPoint(const X11WindowReader& reader, Point point) {
  const std::vector<Window> path = PathTo(reader, point);
  if (path.empty()) return reader.Root();
  // Inside a client window (or with no window manager at all) the deepest window is the
  // answer; on a frame's decoration it is the client that the frame holds.
  if (std::ranges::any_of(path, [&](Window window) { return reader.IsManaged(window); })) {
    return path.back();
  }
  const Window client = reader.ClientInside(path.front());
  return client != 0 ? client : path.back();
}
