#pragma once

#include <bitset>
#include <vector>

#include "model/cell.h"

// The open numbers' view of the cells that may still hide a mine.

inline constexpr int kCellTotal = kGridColumns * kGridRows;
using CellSet = std::bitset<kCellTotal>;  // indexed as the grid

// The cells still in doubt around one number hold exactly `mines` mines.
struct Constraint {
  CellSet cells;
  int mines = 0;
};

// What a reading says about the unknown cells (covered or question-marked): the numbers' rules,
// which unknown cells touch a number (the frontier) and which touch none (the interior). Flags
// count as mines: the planner only flags cells the numbers prove.
struct Frontier {
  std::vector<Constraint> constraints;
  CellSet frontier;
  CellSet interior;
  int flagged = 0;
  int fieldCells = 0;  // cells of the play field, open or not
};

Frontier ReadFrontier(const Grid& grid);

// The unknown cells proven safe and proven to hold mines so far.
struct CellVerdicts {
  CellSet safe;
  CellSet mines;
};

// Takes the cells already decided out of the rules, drops rules left without cells and rules a
// misreading made impossible (fewer mines than none, or more than cells).
void ReduceRules(std::vector<Constraint>& rules, const CellVerdicts& verdicts);

// Calls visit(index) for each on-grid neighbour of the cell at this grid index.
template <typename Visit>
void ForEachNeighbourIndex(int index, Visit visit) {
  const int column = index / kGridRows;
  const int row = index % kGridRows;
  for (int dc = -1; dc <= 1; ++dc) {
    for (int dr = -1; dr <= 1; ++dr) {
      if ((dc != 0 || dr != 0) && IsOnGrid(column + dc, row + dr)) {
        visit(GridIndex(column + dc, row + dr));
      }
    }
  }
}
