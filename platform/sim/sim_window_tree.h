#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/sim/sim_window.h"
#include "platform/sim/sim_window_params.h"
#include "platform/types.h"

// The simulated windows: their records, their parent and owner links, the Z-order of the
// top-level windows and the hit testing that follows from it. Handles are small integers, handed
// out once. Not thread-safe: SimDesktop guards it with its lock.
class SimWindowTree {
 public:
  // The desktop is not a window of the tree; its handle comes before all of theirs.
  static constexpr WindowHandle kDesktopWindow{1};

  // On top of its Z-order band. kNoWindow when the owner names no window.
  WindowHandle AddTopLevel(const SimWindowParams& params);
  // Above its siblings. kNoWindow when the parent names no window.
  WindowHandle AddChild(const SimChildParams& params);
  // Removes the window together with its descendants and the top-level windows it owns;
  // returns every handle removed.
  std::vector<WindowHandle> Remove(WindowHandle window);

  SimWindow* Find(WindowHandle window);
  const SimWindow* Find(WindowHandle window) const;

  // Top-level windows, topmost first: the always-on-top band, then the others.
  const std::vector<WindowHandle>& TopLevelZOrder() const { return m_zOrder; }
  // Every descendant, depth first, parents before their children, bottom sibling first.
  std::vector<WindowHandle> Descendants(WindowHandle window) const;
  // The window itself for a top-level window; kNoWindow for an unknown handle.
  WindowHandle TopLevelAncestor(WindowHandle window) const;
  // The window and all its ancestors are visible.
  bool IsShown(WindowHandle window) const;

  // The window's rectangle in screen coordinates; the window exists.
  Rect ScreenRect(WindowHandle window) const;
  bool SetScreenRect(WindowHandle window, const Rect& rect);
  // To the top of its band for a top-level window; above its siblings for a child.
  bool Raise(WindowHandle window);
  // The deepest visible, non-minimised window whose rectangle holds the point; kNoWindow when
  // there is none.
  WindowHandle WindowAt(Point point) const;

 private:
  WindowHandle NewHandle();
  void PlaceOnTopOfBand(WindowHandle window, bool alwaysOnTop);
  void CollectForRemoval(WindowHandle window, std::vector<WindowHandle>& doomed) const;
  void AppendDescendants(WindowHandle window, std::vector<WindowHandle>& out) const;
  bool IsHit(WindowHandle window, Point point) const;
  WindowHandle DeepestAt(WindowHandle window, Point point) const;

  std::map<WindowHandle, SimWindow> m_windows;
  std::vector<WindowHandle> m_zOrder;  // topmost first
  std::uintptr_t m_lastHandle = static_cast<std::uintptr_t>(kDesktopWindow);
};
