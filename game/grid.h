#pragma once

#include <array>

#include "game/layout.h"

// Cells of the 16 x 16 grid by index, row by row as in Scene::tiles, and the cells around one.

namespace glimfield {

inline constexpr int kCellCount = kColumns * kRows;

constexpr int CellIndex(int column, int row) { return row * kColumns + column; }
constexpr int ColumnOf(int cell) { return cell % kColumns; }
constexpr int RowOf(int cell) { return cell / kColumns; }

// A few cells of the grid, at most nine: the neighbours of a cell or a 3 x 3 block.
class CellGroup {
 public:
  constexpr void Add(int cell) { cells_[count_++] = cell; }
  constexpr const int* begin() const { return cells_.data(); }
  constexpr const int* end() const { return cells_.data() + count_; }
  constexpr int size() const { return count_; }

 private:
  std::array<int, 9> cells_{};
  int count_ = 0;
};

// The cells of the 3 x 3 block centred on a cell that lie inside the grid; with or without the
// centre itself.
constexpr CellGroup BlockAround(int cell, bool withCentre) {
  CellGroup group;
  const int column = ColumnOf(cell);
  const int row = RowOf(cell);
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      const bool inside = c >= 0 && c < kColumns && r >= 0 && r < kRows;
      const bool centre = c == column && r == row;
      if (inside && (withCentre || !centre)) group.Add(CellIndex(c, r));
    }
  }
  return group;
}

constexpr CellGroup NeighboursOf(int cell) { return BlockAround(cell, false); }

}  // namespace glimfield
