#pragma once

#include <array>
#include <cstdint>

// What one position of the 16 x 16 play field shows.
inline constexpr std::int32_t CELL_OFF_FIELD = 0;  // no cell here; the game's background shows
inline constexpr std::int32_t CELL_COVERED = 1;    // unopened
inline constexpr std::int32_t CELL_OPEN = 2;       // open without number; also anything unreadable
inline constexpr std::int32_t CELL_FLAGGED = 3;    // marked as a mine
inline constexpr std::int32_t CELL_NUMBER = 4;     // open, showing 1 to 7 in value
inline constexpr std::int32_t CELL_QUESTION = 5;   // unopened, carrying a question mark

struct Cell {
  std::int32_t code = CELL_OPEN;
  std::int32_t value = 0;  // the number shown, for CELL_NUMBER; 0 otherwise
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// Cells that may still hide a mine.
constexpr bool CountsAsCovered(std::int32_t code) {
  return code == CELL_COVERED || code == CELL_QUESTION;
}

inline constexpr int kGridColumns = 16;
inline constexpr int kGridRows = 16;

// The grid is stored column by column: index = column * 16 + row.
using Grid = std::array<Cell, kGridColumns * kGridRows>;

constexpr int GridIndex(int column, int row) { return column * kGridRows + row; }

constexpr bool IsOnGrid(int column, int row) {
  return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

// A reset grid: every cell open.
inline constexpr Grid kResetGrid = [] {
  Grid grid;
  grid.fill(Cell{CELL_OPEN, 0});
  return grid;
}();
