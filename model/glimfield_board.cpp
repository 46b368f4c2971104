#include "model/glimfield_board.h"

#include <algorithm>

#include "model/advanced_planner.h"
#include "model/board_geometry.h"
#include "model/move_finder.h"

CGlimfieldBoard::CGlimfieldBoard(const Platform& platform) : Board(platform) {
  // A missing template only makes its test never match; the rest still reads.
  LoadCellTemplates(m_cellTemplates);
  LoadScreenTemplates(m_screenTemplates);
  CGlimfieldBoard::ResetBoard();
}

void CGlimfieldBoard::ResetBoard() {
  m_pickFirst = true;
  std::lock_guard lock(m_lock);
  m_grid = kResetGrid;
}

bool CGlimfieldBoard::PlanAndPlay(bool readFirst) {
  m_actionDelay = 0;
  if (readFirst && (!FindGame() || !ReadBoard())) return false;

  bool planned = false;
  {
    std::lock_guard lock(m_lock);
    if (!m_markerFound) PlanMoves();
    planned = !m_moves.empty() || !m_dualMoves.empty();
  }
  if (!planned) m_boardShown = false;

  // A look under the game's banner misreads the cells it covers: nothing is done on it.
  if (!m_mayAct || m_topLeftHidden) return true;
  return CarryOutMove();
}

void CGlimfieldBoard::PlanMoves() {
  const PlanningFlags flags{
      .untouched = m_untouched,
      .useDualClick = m_useDualClick != 0,
      .useHint = m_useHint != 0,
      .hintReady = m_hintReady != 0,
      .useScan = m_useScan != 0,
      .scanReady = m_scanReady != 0,
  };
  if (m_advancedPlanning != 0) {
    FindAdvancedMoves(m_grid, flags, m_moves, m_dualMoves);
  } else {
    FindMoves(m_grid, flags, m_moves, m_dualMoves);
  }
}

void CGlimfieldBoard::ClearMoves() {
  std::lock_guard lock(m_lock);
  m_moves.clear();
  m_dualMoves.clear();
}

void CGlimfieldBoard::ResetCounters() {
  m_actionDelay = 0;
  m_passCount = 0;
}

void CGlimfieldBoard::SnapshotMoves() {
  std::lock_guard lock(m_lock);
  m_movesSnapshot = m_moves;
  m_dualSnapshot = m_dualMoves;
}

bool CGlimfieldBoard::MovesUnchanged() {
  std::lock_guard lock(m_lock);
  return std::ranges::equal(m_moves, m_movesSnapshot, SameTarget) &&
         std::ranges::equal(m_dualMoves, m_dualSnapshot, SameTarget);
}

void CGlimfieldBoard::GetFrameRect(Rect& rect) {
  // A window that is gone has no frame: rect stays as the caller passed it.
  if (!m_platform.windows.GetWindowRect(m_gameWnd, rect)) return;
  if (m_screen.GetAnchor() == Point{0, 0}) return;
  // On a scaled display the frame covers more screen pixels than it has game pixels.
  const Rect shown = m_screen.Projection().ToWindow(kFrameInGame);
  rect = {rect.left + shown.left, rect.top + shown.top, rect.left + shown.right,
          rect.top + shown.bottom};
}
