#pragma once

#include <array>

#include "tools/draw_artwork/canvas.h"

// The main window's skin, 227 x 328 client pixels: the whole background the window, the board
// view and the buttons are drawn over.
namespace skin {

inline constexpr int kWidth = 227;
inline constexpr int kHeight = 328;
// A collapsed window shows the skin from this row down, so this row is a top edge too.
inline constexpr int kCollapsedTop = 224;

// The upper plate carries the DISPLAY and STATS panels; the lower one the button wells; the
// status band closes the window.
inline constexpr Box kUpperPlate{0, 0, kWidth, kCollapsedTop};
inline constexpr Box kButtonPlate{0, kCollapsedTop, kWidth, 80};
inline constexpr Box kStatusBand{0, 304, kWidth, 24};

// Panels by their outer bevel ring; the light inside starts two pixels in at the top-left and
// one in at the bottom-right.
inline constexpr Box kDisplayPanel{3, 3, 221, 178};  // light x 5..222, y 5..179
inline constexpr Box kStatsPanel{5, 184, 217, 38};   // light x 7..220, y 186..220
// Where the board's 16 x 16 squares of 10 pixels go.
inline constexpr Box kBoard{42, 18, 160, 160};
inline constexpr int kBoardSquare = 10;

// The picture buttons, 99 x 33, each in a well of its own.
inline constexpr std::array<Box, 4> kButtons{{
    {11, 233, 99, 33},
    {117, 233, 99, 33},
    {11, 269, 99, 33},
    {117, 269, 99, 33},
}};

Canvas Draw();

}  // namespace skin
