#include "platform/x11/x11_top_levels.h"

#include <optional>

namespace {

// The application window a child of the root stands for. A window manager without a stacking
// list may still wrap each client in a frame of its own: the client is the window inside that
// carries WM_STATE, found as xprop and xdotool find it. A minimised client's frame is unmapped
// but the client is still listed; a frame without a client (the manager's own windows) or a
// plain mapped window stands for itself.
std::optional<Window> ApplicationWindowOf(const X11WindowReader& reader, Window child) {
  const std::optional<XWindowAttributes> attributes = reader.Attributes(child);
  if (!attributes) return std::nullopt;
  const bool mapped = attributes->map_state != IsUnmapped;
  const Window client = reader.ClientInside(child);
  if (client != 0) {
    if (mapped || reader.IsIconic(client)) return client;
    return std::nullopt;
  }
  if (mapped && attributes->c_class == InputOutput) return child;
  return std::nullopt;
}

std::vector<Window> RootChildrenBottomFirst(const X11WindowReader& reader) {
  const std::optional<X11TreeLinks> links = reader.Links(reader.Root());
  if (!links) return {};
  std::vector<Window> shown;
  for (const Window child : links->children) {
    if (const std::optional<Window> window = ApplicationWindowOf(reader, child)) {
      shown.push_back(*window);
    }
  }
  return shown;
}

std::vector<Window> BottomFirst(const X11WindowReader& reader, const X11WindowManager& manager) {
  if (manager.IsRunning()) {
    if (std::optional<std::vector<Window>> clients = manager.ClientsBottomFirst()) {
      return std::move(*clients);
    }
  }
  return RootChildrenBottomFirst(reader);
}

}  // namespace

std::vector<Window> TopLevelsTopmostFirst(const X11WindowReader& reader,
                                          const X11WindowManager& manager) {
  const std::vector<Window> bottomFirst = BottomFirst(reader, manager);
  std::vector<Window> topmostFirst;
  for (auto window = bottomFirst.rbegin(); window != bottomFirst.rend(); ++window) {
    if (!reader.HasExcludedType(*window)) topmostFirst.push_back(*window);
  }
  return topmostFirst;
}
