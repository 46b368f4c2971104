#include "platform/x11/x11_top_levels.h"

#include <optional>

namespace {

std::vector<Window> RootChildrenBottomFirst(const X11WindowReader& reader) {
  const std::optional<X11TreeLinks> links = reader.Links(reader.Root());
  if (!links) return {};
  std::vector<Window> shown;
  for (const Window child : links->children) {
    const std::optional<XWindowAttributes> attributes = reader.Attributes(child);
    if (attributes && attributes->map_state != IsUnmapped && attributes->c_class == InputOutput) {
      shown.push_back(child);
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
