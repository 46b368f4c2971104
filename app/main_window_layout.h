#pragma once

#include <array>

#include "app/control_ids.h"
#include "platform/types.h"

// Where the main window's controls sit, in pixels of its client area (the part below the menu
// bar), which matches the 227 x 328 skin when expanded.
inline constexpr Size kMainClientSize{227, 328};
// The board view covers the skin's display panel.
inline constexpr Rect kBoardViewArea{0, 0, 227, 232};
// Collapsing hides the board's part: the window gets this much shorter and the buttons move up
// as far.
inline constexpr int kCollapseHeight = 224;

inline constexpr Size kMainButtonSize{99, 33};

struct ButtonPlace {
  int id;
  Point at;  // top-left corner in the expanded layout
};
inline constexpr std::array<ButtonPlace, 4> kMainButtonPlaces{{
    {kShowHintButton, {11, 233}},
    {kPlayHintButton, {11, 269}},
    {kStartStopButton, {117, 233}},
    {kCollapseButton, {117, 269}},
}};

// The hidden placeholder that fixes where the news ticker lies: 83 x 14 pixels at the
// client area's bottom right.
inline constexpr Rect TickerPlaceholderArea(Size client) {
  return {client.width - 85, client.height - 19, client.width - 2, client.height - 5};
}
