#include "tools/tessaro_play/hint_report.h"

#include "model/grid_text.h"

namespace {

const char* KindOf(const Move& move, const Grid& grid, bool dual) {
  if (dual) return "dual";
  if (move.buttonMove) return "hint-button";
  if (move.markerMove) return move.rightClick ? "marker-right" : "marker-left";
  if (move.viaScan) return "scan";
  if (move.deducedMine) return "mine";
  if (IsOnGrid(move.column, move.row) &&
      grid[GridIndex(move.column, move.row)].code == CELL_QUESTION) {
    return "question";
  }
  return move.rightClick ? "right" : "open";
}

}  // namespace

std::string DescribeMove(const Move& move, const Grid& grid, bool dual) {
  std::string line = KindOf(move, grid, dual);
  if (!move.buttonMove) line += " " + std::to_string(move.column) + " " + std::to_string(move.row);
  return line;
}

std::string HintReport(const CGlimfieldBoard& board) {
  std::string report = board.GetStatusText() + "\n" + GridToText(board.m_grid);
  for (const Move& move : board.m_moves) report += DescribeMove(move, board.m_grid, false) + "\n";
  for (const Move& move : board.m_dualMoves)
    report += DescribeMove(move, board.m_grid, true) + "\n";
  return report;
}
