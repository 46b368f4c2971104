#include "model/move_finder.h"

#include <algorithm>
#include <array>

namespace {

struct Offset {
  int column;
  int row;
};

// Left, right, above, below, above-left, below-right, below-left, above-right.
constexpr std::array<Offset, 8> kNeighbourOrder{{
    {-1, 0},
    {1, 0},
    {0, -1},
    {0, 1},
    {-1, -1},
    {1, 1},
    {-1, 1},
    {1, -1},
}};

template <typename Visit>
void ForEachNeighbour(int column, int row, Visit visit) {
  for (const Offset offset : kNeighbourOrder) {
    const int c = column + offset.column;
    const int r = row + offset.row;
    if (IsOnGrid(c, r)) visit(c, r);
  }
}

template <typename Visit>
void ForEachCell(Visit visit) {
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) visit(column, row);
  }
}

struct NeighbourCounts {
  int covered = 0;  // covered or question-marked
  int flagged = 0;
};

NeighbourCounts CountNeighbours(const Grid& grid, int column, int row) {
  NeighbourCounts counts;
  ForEachNeighbour(column, row, [&](int c, int r) {
    const std::int32_t code = grid[GridIndex(c, r)].code;
    counts.covered += CountsAsCovered(code) ? 1 : 0;
    counts.flagged += code == CELL_FLAGGED ? 1 : 0;
  });
  return counts;
}

// The first covered cell of the lower-right quarter, searched column by column.
void PlanFirstClick(const Grid& grid, MoveList& moves) {
  for (int column = 7; column < kGridColumns; ++column) {
    for (int row = 7; row < kGridRows; ++row) {
      if (grid[GridIndex(column, row)].code == CELL_COVERED) {
        moves.push_back(CellMove(column, row));
        return;
      }
    }
  }
}

bool AnyCovered(const Grid& grid) {
  return std::ranges::any_of(grid, [](const Cell& cell) { return CountsAsCovered(cell.code); });
}

using CellMarks = std::array<bool, kGridColumns * kGridRows>;  // indexed as the grid

// The cells the numbers prove to be mines: every unopened neighbour of a number with no more
// unopened neighbours than its value. Flags play no part, so a flag set wrongly proves nothing.
CellMarks ProvenMines(const Grid& grid) {
  CellMarks proven{};
  ForEachCell([&](int column, int row) {
    const Cell& cell = grid[GridIndex(column, row)];
    if (cell.code != CELL_NUMBER) return;
    const NeighbourCounts counts = CountNeighbours(grid, column, row);
    if (counts.covered + counts.flagged > cell.value) return;
    ForEachNeighbour(column, row, [&](int c, int r) {
      const std::int32_t code = grid[GridIndex(c, r)].code;
      if (CountsAsCovered(code) || code == CELL_FLAGGED) proven[GridIndex(c, r)] = true;
    });
  });
  return proven;
}

// The flags in doubt: those around a number with more flagged neighbours than its value and,
// when no covered cell is left while the game goes on, every flag; the board then holds a
// flagged safe cell, as it would otherwise be won.
CellMarks FlagsInDoubt(const Grid& grid) {
  const bool anyCovered = AnyCovered(grid);
  CellMarks doubtful{};
  ForEachCell([&](int column, int row) {
    const Cell& cell = grid[GridIndex(column, row)];
    if (cell.code == CELL_FLAGGED && !anyCovered) doubtful[GridIndex(column, row)] = true;
    if (cell.code != CELL_NUMBER || CountNeighbours(grid, column, row).flagged <= cell.value) {
      return;
    }
    ForEachNeighbour(column, row, [&](int c, int r) {
      if (grid[GridIndex(c, r)].code == CELL_FLAGGED) doubtful[GridIndex(c, r)] = true;
    });
  });
  return doubtful;
}

// The flags the numbers contradict: those in doubt that no number proves. The planner itself only
// flags proven mines, so such a flag was set from a misreading or by hand; taking back a proven
// flag instead would only see it flagged again while the wrong one stays.
CellMarks ContradictedFlags(const Grid& grid) {
  const CellMarks doubtful = FlagsInDoubt(grid);
  const CellMarks proven = ProvenMines(grid);
  CellMarks contradicted{};
  for (std::size_t index = 0; index < contradicted.size(); ++index) {
    contradicted[index] = doubtful[index] && !proven[index];
  }
  return contradicted;
}

// A right click on each contradicted flag takes it back: the game turns a flag into a question
// mark, which the next reading plans to clear with a second right click. True when any flag is
// taken back.
bool PlanFlagsTakenBack(const Grid& grid, MoveList& moves) {
  const CellMarks contradicted = ContradictedFlags(grid);
  bool any = false;
  ForEachCell([&](int column, int row) {
    if (!contradicted[GridIndex(column, row)]) return;
    moves.push_back(RightClickMove(column, row));
    any = true;
  });
  return any;
}

void PlanQuestionMarks(const Grid& grid, MoveList& moves) {
  ForEachCell([&](int column, int row) {
    if (grid[GridIndex(column, row)].code == CELL_QUESTION) {
      moves.push_back(RightClickMove(column, row));
    }
  });
}

// Numbers whose flags are complete and that still touch covered cells.
void PlanDualClicks(const Grid& grid, MoveList& dualMoves) {
  ForEachCell([&](int column, int row) {
    const Cell& cell = grid[GridIndex(column, row)];
    if (cell.code != CELL_NUMBER) return;
    const NeighbourCounts counts = CountNeighbours(grid, column, row);
    if (counts.covered > 0 && counts.flagged == cell.value) {
      dualMoves.push_back(RightClickMove(column, row));
    }
  });
}

// A number that needs at least as many more mines as it has covered neighbours makes all of
// them mines. The marks go into work at once, so later numbers count them.
void PlanMines(Grid& work, MoveList& moves) {
  ForEachCell([&](int column, int row) {
    const Cell& cell = work[GridIndex(column, row)];
    if (cell.code != CELL_NUMBER) return;
    const NeighbourCounts counts = CountNeighbours(work, column, row);
    if (counts.covered == 0 || cell.value - counts.flagged < counts.covered) return;
    ForEachNeighbour(column, row, [&](int c, int r) {
      Cell& neighbour = work[GridIndex(c, r)];
      if (!CountsAsCovered(neighbour.code)) return;
      moves.push_back(MineMove(c, r));
      neighbour.code = CELL_FLAGGED;
    });
  });
}

// A number whose flags are complete makes its plain covered neighbours safe. Question marks
// are never opened here; opened cells are marked in work so that none is opened twice.
void PlanSafeCells(Grid& work, MoveList& moves) {
  ForEachCell([&](int column, int row) {
    const Cell& cell = work[GridIndex(column, row)];
    if (cell.code != CELL_NUMBER) return;
    const NeighbourCounts counts = CountNeighbours(work, column, row);
    if (counts.covered == 0 || counts.flagged != cell.value) return;
    ForEachNeighbour(column, row, [&](int c, int r) {
      Cell& neighbour = work[GridIndex(c, r)];
      if (neighbour.code != CELL_COVERED) return;
      moves.push_back(CellMove(c, r));
      neighbour.code = CELL_OPEN;
    });
  });
}

// Covered or question-marked cells of the 3 x 3 block whose top-left cell is (column, row). The
// search takes blocks at columns and rows 0 to 13 only, so every block lies wholly on the grid
// and its centre is a cell that can be clicked; the grid test only guards other callers.
int BlockCovered(const Grid& grid, int column, int row) {
  int covered = 0;
  for (int c = column; c < column + 3; ++c) {
    for (int r = row; r < row + 3; ++r) {
      if (IsOnGrid(c, r) && CountsAsCovered(grid[GridIndex(c, r)].code)) ++covered;
    }
  }
  return covered;
}

// Scans around the centre of the block with the most covered cells, the leftmost and then
// topmost among equals. Trying thresholds 9 down to 1 and taking the first block that reaches
// one is the same as taking the first block with the largest count, done here in one sweep.
void PlanScan(const Grid& grid, MoveList& moves) {
  constexpr int kLastBlock = kGridColumns - 2;
  int bestCount = 0;
  Offset best{};
  for (int column = 0; column < kLastBlock; ++column) {
    for (int row = 0; row < kLastBlock; ++row) {
      const int count = BlockCovered(grid, column, row);
      if (count > bestCount) {
        bestCount = count;
        best = {column, row};
      }
    }
  }
  if (bestCount > 0) moves.push_back(ScanMove(best.column + 1, best.row + 1));
}

void PlanGuesses(const Grid& grid, MoveList& moves) {
  ForEachCell([&](int column, int row) {
    if (grid[GridIndex(column, row)].code == CELL_COVERED) moves.push_back(CellMove(column, row));
  });
}

}  // namespace

void FindMoves(const Grid& grid, const PlanningFlags& flags, MoveList& moves, MoveList& dualMoves) {
  moves.clear();
  dualMoves.clear();
  if (flags.untouched) PlanFirstClick(grid, moves);
  PlanQuestionMarks(grid, moves);
  // Deductions from flags the numbers contradict would be wrong: the flags go first.
  if (PlanFlagsTakenBack(grid, moves)) return;
  if (flags.useDualClick) PlanDualClicks(grid, dualMoves);

  Grid work = grid;
  PlanMines(work, moves);
  PlanSafeCells(work, moves);

  const auto nothingPlanned = [&] { return moves.empty() && dualMoves.empty(); };
  if (flags.useHint && flags.hintReady && nothingPlanned()) moves.push_back(HintButtonMove());
  if (flags.useScan && flags.scanReady && nothingPlanned()) PlanScan(grid, moves);
  if (nothingPlanned()) PlanGuesses(grid, moves);
}
