#pragma once

#include <string_view>

#include "platform/types.h"

// Where things are in tessaro's main window: its title, and its inside below the menu bar in
// the window's own pixels (the skin with the board view over its top part, the four picture
// buttons under the view).
namespace tessaro_window {

inline constexpr std::string_view kTitle = "Tessaro 2.2 - Pogo Version";

inline constexpr Size kClient{227, 328};
inline constexpr Rect kBoardView{0, 0, 227, 232};
inline constexpr Size kButton{99, 33};
inline constexpr Point kShowHint{11, 233};
inline constexpr Point kPlayHint{11, 269};
inline constexpr Point kStartStop{117, 233};
inline constexpr Point kCollapse{117, 269};
// Collapsing hides the board view: the window gets this much shorter and the buttons move up
// as far.
inline constexpr int kCollapseHeight = 224;

// The middle of the button whose top-left corner is given.
constexpr Point ButtonCentre(Point button) {
  return {button.x + kButton.width / 2, button.y + kButton.height / 2};
}

}  // namespace tessaro_window
