#include "model/guess_progress.h"

#include <algorithm>
#include <vector>

#include "model/frontier.h"
#include "model/subset_rules.h"

namespace {

// Below this a number is not looked at.
constexpr double kNegligible = 1e-3;

// How likely each count of mines is among the cell's unknown neighbours.
std::vector<double> MinesAroundOdds(const Grid& grid, const CellOdds& odds, int index) {
  std::vector<double> counts{1.0};
  ForEachNeighbourIndex(index, [&](int near) {
    if (!CountsAsCovered(grid[near].code)) return;
    const double mine = std::clamp(odds[near], 0.0, 1.0);
    std::vector<double> next(counts.size() + 1, 0.0);
    for (std::size_t count = 0; count < counts.size(); ++count) {
      next[count] += counts[count] * (1.0 - mine);
      next[count + 1] += counts[count] * mine;
    }
    counts = std::move(next);
  });
  return counts;
}

bool ProvesASafeCell(const Grid& grid) {
  std::vector<Constraint> rules = ReadFrontier(grid).constraints;
  CellVerdicts verdicts;
  ApplySubsetRules(rules, verdicts, 4);
  for (int index = 0; index < kCellTotal; ++index) {
    if (verdicts.safe[index] && !verdicts.mines[index] && grid[index].code == CELL_COVERED) {
      return true;
    }
  }
  return false;
}

}  // namespace

double ChanceOfProgress(const Grid& grid, const CellOdds& odds, int index) {
  int flagged = 0;
  ForEachNeighbourIndex(index, [&](int near) { flagged += grid[near].code == CELL_FLAGGED; });
  const std::vector<double> around = MinesAroundOdds(grid, odds, index);
  double progress = around[0];
  Grid opened = grid;
  for (std::size_t mines = 1; mines < around.size(); ++mines) {
    if (around[mines] < kNegligible) continue;
    opened[index] = {CELL_NUMBER, flagged + static_cast<int>(mines)};
    if (ProvesASafeCell(opened)) progress += around[mines];
  }
  return progress;
}
