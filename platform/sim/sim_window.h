#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/sim_window_callbacks.h"
#include "platform/types.h"

// One simulated window as the desktop keeps it. The callbacks are shared so that a copy taken
// under the desktop's lock stays valid while it runs, even if the window goes away meanwhile.
struct SimWindow {
  std::string className{};
  std::string title{};
  // Screen coordinates for a top-level window; relative to the parent's top-left for a child,
  // so that children move with their parent.
  Rect rect{};
  bool visible = true;
  bool minimised = false;
  bool alwaysOnTop = false;
  WindowHandle parent = kNoWindow;       // child windows only
  WindowHandle owner = kNoWindow;        // owned top-level windows only
  std::vector<WindowHandle> children{};  // bottom first: the last one is on top
  std::uint32_t colour = 0;              // 0x00RRGGBB, shown while there is no painter
  std::shared_ptr<const SimContentPainter> painter{};
  std::shared_ptr<const SimMouseHandler> mouseHandler{};
  std::shared_ptr<const SimKeyHandler> keyHandler{};

  bool IsChild() const { return parent != kNoWindow; }
};
