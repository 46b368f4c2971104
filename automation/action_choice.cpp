#include "automation/action_choice.h"

#include <algorithm>

namespace {

// Milliseconds the game needs to settle after a mark and after opening a cell.
constexpr int kMarkDelay = 500;
constexpr int kOpenDelay = 1200;

// Marks (a deduced mine, a question mark) restart the alternation at the front of the list.
Action MarkAction(const Move& move, int actionDelay) {
  return {move, ClickKind::Right, actionDelay, PickFirstAfter::Cleared};
}

Action PlainAction(const Move& move, const Grid& grid) {
  if (move.viaScan) return {move, ClickKind::ScanThenLeft, std::nullopt, PickFirstAfter::Toggled};
  if (move.rightClick || CellShows(grid, move, CELL_QUESTION)) {
    return {move, ClickKind::Right, kMarkDelay, PickFirstAfter::Toggled};
  }
  return {move, ClickKind::Left, kOpenDelay, PickFirstAfter::Toggled};
}

}  // namespace

bool CellShows(const Grid& grid, const Move& move, std::int32_t code) {
  return IsOnGrid(move.column, move.row) && grid[GridIndex(move.column, move.row)].code == code;
}

std::optional<Action> ChooseAction(const MoveList& moves, const MoveList& dualMoves,
                                   const Grid& grid, bool pickFirst) {
  const auto mine = std::ranges::find_if(moves, &Move::deducedMine);
  if (mine != moves.end()) return MarkAction(*mine, kMarkDelay);

  const auto questioned = std::ranges::find_if(
      moves, [&](const Move& move) { return CellShows(grid, move, CELL_QUESTION); });
  if (questioned != moves.end()) return MarkAction(*questioned, 0);

  if (!dualMoves.empty()) {
    return Action{dualMoves.front(), ClickKind::Dual, 0, PickFirstAfter::Toggled};
  }
  if (moves.empty()) return std::nullopt;
  return PlainAction(pickFirst ? moves.front() : moves.back(), grid);
}
