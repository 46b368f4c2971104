#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sim/sim_window_callbacks.h"
#include "platform/types.h"

// Composing the screen from the windows' contents.

// A shown top-level window as the compositor sees it.
struct SimLayer {
  Rect rect{};  // screen coordinates
  std::uint32_t colour = 0;
  std::shared_ptr<const SimContentPainter> painter{};  // empty: the window is filled with colour
};

// What the screen shows, copied under the desktop's lock so that it can be composed, and the
// painters run, without holding it.
struct SimScene {
  Size screen{};
  std::uint32_t background = 0;
  std::vector<SimLayer> layers{};  // bottom first
};

// The pixels of rect (screen coordinates, not empty) as 0x00RRGGBB, top row first: the
// background, then each layer clipped to the screen and to rect. Pixels off the screen are black.
std::vector<std::uint32_t> ComposeScene(const SimScene& scene, const Rect& rect);
