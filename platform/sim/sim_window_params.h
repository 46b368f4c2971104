#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

// What a test says about a window when it puts one on the simulated desktop.

struct SimWindowParams {
  std::string className{};
  std::string title{};
  Rect rect{};  // screen coordinates
  bool visible = true;
  bool minimised = false;
  WindowHandle owner = kNoWindow;
  bool alwaysOnTop = false;
  std::uint32_t colour = 0x00FFFFFF;  // 0x00RRGGBB, shown while the window has no painter
};

struct SimChildParams {
  WindowHandle parent = kNoWindow;
  std::string className{};
  std::string title{};
  Rect rect{};  // screen coordinates
};
