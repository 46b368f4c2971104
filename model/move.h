#pragma once

#include <cstdint>
#include <vector>

// One planned click: where its mark is drawn in the view, where it lands in the game, which
// cell it is for, and what kind of click it is.
struct Move {
  std::int32_t viewX = 0;
  std::int32_t viewY = 0;
  std::int32_t gameX = 0;
  std::int32_t gameY = 0;
  std::int32_t column = 0;  // 0..15; -1 for a click on a game button
  std::int32_t row = 0;     // 0..15; 0 for a click on a game button
  bool rightClick = false;
  bool viaScan = false;      // the game's Scan button is clicked first, then the cell
  bool markerMove = false;   // answers a cell marker
  bool deducedMine = false;  // the cell was deduced to hold a mine
  bool buttonMove = false;   // clicks the game's Hint button, not a cell
  friend constexpr bool operator==(const Move&, const Move&) = default;
};

using MoveList = std::vector<Move>;

// A plain left click on cell (column, row), with its view and game positions.
Move CellMove(int column, int row);

// A right click on the cell: a plain one, one that marks a deduced mine, and one that scans
// around the cell with the game's Scan power-up.
Move RightClickMove(int column, int row);
Move MineMove(int column, int row);
Move ScanMove(int column, int row);

// A click on the game's Hint button, drawn beside the view's Hint picture.
Move HintButtonMove();

// Whether two moves would look and click the same: equal in viewX, viewY, gameX, gameY and
// rightClick.
bool SameTarget(const Move& a, const Move& b);
