#pragma once

#include <atomic>

#include "model/board.h"
#include "model/cell.h"
#include "model/cell_recognition.h"
#include "model/move.h"
#include "model/screen_recognition.h"

// The board of Glimfield: the grid read from the game, the moves planned from it, and the
// game-specific versions of the board operations.
class CGlimfieldBoard : public Board {
 public:
  explicit CGlimfieldBoard(const Platform& platform);
  // The worker calls this class's overrides, so it is stopped before this part of the object
  // goes; Board's destructor would be too late.
  ~CGlimfieldBoard() override { StopAutoPlayBeforeDestruction(); }

  // Sets m_pickFirst and fills the grid with open cells.
  void ResetBoard() override;
  // Captures the board frame and reads it: a game screen is handled, the play field's cells,
  // a cell marker and the power-ups are read into the board. Always true; m_inGame tells
  // whether the play field was read.
  bool ReadFrame(const Rect& frame) override;
  // Recognises the screen in the frame and handles it: true for a screen other than the play
  // field; false for the play field (m_inGame set) or nothing known (m_inGame clear).
  bool HandleScreen(const CExtBitmap& frame) override;
  // Reads the Hint and Scan ready lights from the power-up bar below the play field.
  void ReadPowerUps();
  // Steps of a pass: zero the action delay; with readFirst, find and read the game (false when
  // either fails); plan under the lock, unless the reading stopped at a cell marker, whose move
  // is already planned; hide the grid when nothing was planned; then, when input is allowed and
  // the look saw the play field's top-left, carry out one move and return its result, otherwise
  // return true.
  bool PlanAndPlay(bool readFirst) override;
  // Draws the grid of the last reading, the power-up labels and, while hints are shown and
  // automatic play is off, the planned moves; under m_lock.
  void PaintBoard(ViewPainter& painter) override;
  void ClearMoves() override;
  void ResetCounters() override;
  void SnapshotMoves() override;
  bool MovesUnchanged() override;
  void GetFrameRect(Rect& rect) override;

  // Carries out one planned move with synthesised input (automation/move_execution.cpp): false,
  // with nothing sent, while the user holds the primary button down; otherwise true, after
  // clicking the action chosen by priority or finding nothing to do.
  virtual bool CarryOutMove();

  // Guarded by m_lock.
  Grid m_grid = kResetGrid;
  MoveList m_moves;          // single clicks
  MoveList m_dualMoves;      // dual clicks on numbers
  MoveList m_movesSnapshot;  // copies taken before a hint pass
  MoveList m_dualSnapshot;
  bool m_untouched = false;    // no cell of the last reading was open, flagged, a number or '?'
  bool m_markerFound = false;  // the last reading stopped at a cell marker

  // The last look found the play field with its top-left covered, by the game's banner: the
  // grid read from it is shown but not acted on, and the next look decides.
  std::atomic<bool> m_topLeftHidden{false};

  std::atomic<bool> m_pickFirst{true};  // which end of m_moves the next plain action takes
  std::atomic<int> m_hintReady{0};      // the game's Hint power-up is available
  std::atomic<int> m_scanReady{0};      // the game's Scan power-up is available

  // Loaded at construction and only read afterwards.
  CellTemplates m_cellTemplates;
  ScreenTemplates m_screenTemplates;

 private:
  // Rebuilds both move lists from the grid; the caller holds m_lock.
  void PlanMoves();
  // Reads the 256 cells, stopping at a cell marker; the caller holds m_lock.
  void ReadCells(const CExtBitmap& frame);
  void PlanMarkerMove(int column, int row, Marker marker);
  // The handling of the game-end screens, with the PLAY button at click.
  bool HandleGameEnd(const CExtBitmap& frame, bool resultScreen, Point click);
  bool HandleButtonScreen(Point click, int delay, int pictureId);
  bool HandleScreenToWaitOut(int statusId, bool clearsCounted);
  void ShowScreenPicture(int pictureId);
  void PaintCell(ViewPainter& painter, int column, int row);
  void PaintMoveMark(ViewPainter& painter, const Move& move);
};
