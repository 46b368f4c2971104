#pragma once

#include <atomic>

#include "model/board.h"
#include "model/cell.h"
#include "model/move.h"

// The board of Glimfield: the grid read from the game, the moves planned from it, and the
// game-specific versions of the board operations.
class CGlimfieldBoard : public Board {
 public:
  explicit CGlimfieldBoard(const Platform& platform);
  ~CGlimfieldBoard() override = default;

  // Sets m_pickFirst and fills the grid with open cells.
  void ResetBoard() override;
  // Steps of a pass: zero the action delay; with readFirst, find and read the game (false when
  // either fails); plan under the lock, unless the reading stopped at a cell marker, whose move
  // is already planned; hide the grid when nothing was planned; then, when input is allowed,
  // carry out one move and return its result, otherwise return true.
  bool PlanAndPlay(bool readFirst) override;
  void ClearMoves() override;
  void ResetCounters() override;
  void SnapshotMoves() override;
  bool MovesUnchanged() override;
  void GetFrameRect(Rect& rect) override;

  // Carries out one planned move with synthesised input. Input synthesis arrives with the
  // automation layer; until then nothing is sent and the result is false.
  virtual bool CarryOutMove();

  // Guarded by m_lock.
  Grid m_grid = kResetGrid;
  MoveList m_moves;          // single clicks
  MoveList m_dualMoves;      // dual clicks on numbers
  MoveList m_movesSnapshot;  // copies taken before a hint pass
  MoveList m_dualSnapshot;
  bool m_untouched = false;    // no cell of the last reading was open, flagged, a number or '?'
  bool m_markerFound = false;  // the last reading stopped at a cell marker

  std::atomic<bool> m_pickFirst{true};  // which end of m_moves the next plain action takes
  std::atomic<int> m_hintReady{0};      // the game's Hint power-up is available
  std::atomic<int> m_scanReady{0};      // the game's Scan power-up is available

 private:
  // Rebuilds both move lists from the grid; the caller holds m_lock.
  void PlanMoves();
};
