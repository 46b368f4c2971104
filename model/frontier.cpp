#include "model/frontier.h"

namespace {

// The number's rule, or nothing when no unknown cell is left around it.
bool RuleOfNumber(const Grid& grid, int index, Constraint& rule) {
  int flagged = 0;
  ForEachNeighbourIndex(index, [&](int near) {
    const std::int32_t code = grid[near].code;
    if (CountsAsCovered(code)) rule.cells.set(near);
    flagged += code == CELL_FLAGGED ? 1 : 0;
  });
  rule.mines = grid[index].value - flagged;
  return rule.cells.any();
}

}  // namespace

Frontier ReadFrontier(const Grid& grid) {
  Frontier frontier;
  CellSet unknown;
  for (int index = 0; index < kCellTotal; ++index) {
    const std::int32_t code = grid[index].code;
    frontier.fieldCells += code != CELL_OFF_FIELD ? 1 : 0;
    frontier.flagged += code == CELL_FLAGGED ? 1 : 0;
    if (CountsAsCovered(code)) unknown.set(index);
    Constraint rule;
    if (code == CELL_NUMBER && RuleOfNumber(grid, index, rule)) {
      frontier.frontier |= rule.cells;
      frontier.constraints.push_back(rule);
    }
  }
  frontier.interior = unknown & ~frontier.frontier;
  return frontier;
}

void ReduceRules(std::vector<Constraint>& rules, const CellVerdicts& verdicts) {
  const CellSet decided = verdicts.safe | verdicts.mines;
  std::erase_if(rules, [&](Constraint& rule) {
    rule.mines -= static_cast<int>((rule.cells & verdicts.mines).count());
    rule.cells &= ~decided;
    const int size = static_cast<int>(rule.cells.count());
    return size == 0 || rule.mines < 0 || rule.mines > size;
  });
}
