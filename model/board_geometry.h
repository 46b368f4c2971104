#pragma once

#include "platform/types.h"
#include "screen/game_projection.h"

// The coordinate spaces of the board.
//
// Game space is fixed to the game's picture; its origin lies at the anchor minus (493, 70).
// Frame space is the captured 390 x 380 board frame, whose top-left is game (175, 118).
// View space is the client area of the board view.

// From the anchor (window-relative, at scale 1) to the game-space origin and to the board frame.
inline constexpr Point kAnchorToGameOrigin{-kAnchorInGame.x, -kAnchorInGame.y};
inline constexpr int kFrameWidth = 390;
inline constexpr int kFrameHeight = 380;
inline constexpr Rect kFrameInGame{175, 118, 175 + kFrameWidth, 118 + kFrameHeight};
inline constexpr Point kAnchorToFrame{kFrameInGame.left - kAnchorInGame.x,
                                      kFrameInGame.top - kAnchorInGame.y};

// The game's cells are 24 pixels apart.
inline constexpr int kCellPitch = 24;

// The board view draws each cell as a square of kViewCell pixels.
inline constexpr int kViewOriginX = 42;
inline constexpr int kViewOriginY = 18;
inline constexpr int kViewCell = 10;

// Where cell (column, row) is read, in frame space.
constexpr Point CellReferencePoint(int column, int row) {
  return {10 + kCellPitch * column, 4 + kCellPitch * row};
}

// Where cell (column, row) is clicked, in game space: the reference point moved by (2, 2)
// and taken into game space.
constexpr Point CellClickPoint(int column, int row) {
  return {187 + kCellPitch * column, 124 + kCellPitch * row};
}

// Top-left of cell (column, row)'s square in view space.
constexpr Point CellViewPoint(int column, int row) {
  return {kViewOriginX + kViewCell * column, kViewOriginY + kViewCell * row};
}
