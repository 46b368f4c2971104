// Reading one look at the game: the board frame captured, refused when unreadable, handed to
// the screen handling, and otherwise read cell by cell with the power-up bar after it.

#include "model/board_geometry.h"
#include "model/game_not_found_text.h"
#include "model/glimfield_board.h"
#include "res/string_table.h"
#include "screen/visibility_check.h"

namespace {

constexpr int kMissesBeforeRediscovery = 10;
// The power-up bar below the play field, in game space.
constexpr Rect kPowerUpBar{26, 480, 126, 504};

}  // namespace

bool CGlimfieldBoard::ReadFrame(const Rect& frameRect) {
  if (!MouseIsFree()) {
    SetStatusText(LoadResourceString(IDS_WAITING));
    m_inGame = false;
    return true;
  }
  // The program's own window over the frame: its pixels are not the game's, and a click there
  // would land on it. The look is skipped until the window has moved off the field.
  if (OwnWindowCovers(m_platform.windows, m_gameWnd, frameRect)) {
    m_inGame = false;
    return true;
  }
  CExtBitmap capture;
  int depth = 0;
  const bool captured = capture.CaptureScreenRect(m_platform.capture, frameRect, depth);
  m_captureDepth = depth;
  // On a scaled display the capture is larger than the frame: one pixel per game pixel is kept.
  const CExtBitmap frame = m_screen.Projection().SampleDown(std::move(capture), kFrameInGame);
  if (!captured || depth <= kPaletteDepth) {
    const int reason = !captured ? IDS_WAITING : IDS_256_COLOURS;
    SetStatusText(LastGameWindowExists() ? LoadResourceString(reason)
                                         : GameNotFoundText(m_platform));
    m_inGame = false;
    m_gameWnd = kNoWindow;
    return true;
  }
  if (HandleScreen(frame)) {
    m_inGame = false;
    ClearMoves();
    return true;
  }
  if (!m_inGame) {
    if (m_missCount > kMissesBeforeRediscovery) m_gameWnd = kNoWindow;
    return true;
  }
  {
    std::lock_guard lock(m_lock);
    ReadCells(frame);
  }
  // Its own capture, which a paint need not wait for.
  ReadPowerUps();
  return true;
}

void CGlimfieldBoard::ReadCells(const CExtBitmap& frame) {
  m_untouched = true;
  m_markerFound = false;
  for (int row = 0; row < kGridRows && !m_markerFound; ++row) {
    for (int column = 0; column < kGridColumns && !m_markerFound; ++column) {
      const Point at = CellReferencePoint(column, row);
      const Marker marker = DetectMarker(m_cellTemplates, frame, at.x, at.y - 4);
      if (marker != Marker::None) {
        PlanMarkerMove(column, row, marker);
        continue;
      }
      const Cell cell = ClassifyCell(m_cellTemplates, frame, at.x, at.y);
      m_grid[GridIndex(column, row)] = cell;
      if (cell.code != CELL_OFF_FIELD && cell.code != CELL_COVERED) m_untouched = false;
    }
  }
}

// A marker asks for one click on its cell: the grid becomes open filler around that covered
// cell and the click is the only move.
void CGlimfieldBoard::PlanMarkerMove(int column, int row, Marker marker) {
  m_grid = kResetGrid;
  m_grid[GridIndex(column, row)] = {CELL_COVERED, 0};
  m_moves.clear();
  m_dualMoves.clear();
  Move move = CellMove(column, row);
  move.rightClick = marker == Marker::Right;
  move.markerMove = true;
  m_moves.push_back(move);
  m_markerFound = true;
}

void CGlimfieldBoard::ReadPowerUps() {
  CExtBitmap capture;
  int depth = 0;
  const bool captured =
      capture.CaptureScreenRect(m_platform.capture, GameRectToScreen(kPowerUpBar), depth);
  m_captureDepth = depth;
  if (!captured) return;
  const CExtBitmap bar = m_screen.Projection().SampleDown(std::move(capture), kPowerUpBar);
  const PowerUps lights = ReadPowerUpLights(m_cellTemplates, bar);
  m_hintReady = lights.hintReady;
  m_scanReady = lights.scanReady;
}
