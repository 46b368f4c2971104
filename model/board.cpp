#include "model/board.h"

#include "model/board_geometry.h"
#include "res/string_table.h"

Board::Board(const Platform& platform)
    : m_gamesFormat(LoadResourceString(IDS_GAMES_FORMAT)),
      m_tokensFormat(LoadResourceString(IDS_TOKENS_FORMAT)),
      m_bestFormat(LoadResourceString(IDS_BEST_FORMAT)),
      m_platform(platform),
      m_statusText(LoadResourceString(IDS_GAME_NOT_FOUND)) {
  Board::ResetBoard();
}

void Board::ResetBoard() {
  m_lastActionTick = m_platform.time.GetTickCount();
  m_passCount = 0;
  m_actionDelay = 0;
  m_boardShown = false;
}

bool Board::ReadFrame(const Rect&) { return true; }

void Board::PaintBoard(ViewPainter&) {}

bool Board::HandleScreen(const CExtBitmap&) { return false; }

bool Board::PlanAndPlay(bool) { return true; }

void Board::ClearMoves() {}

// Window discovery and frame reading reach the screen; they arrive with the screen layer.
// Until then no game window is ever known.
bool Board::FindGame() {
  SetStatusText(LoadResourceString(IDS_GAME_NOT_FOUND));
  return false;
}

bool Board::ReadBoard() { return false; }

Point Board::GameToScreen(Point game) const {
  Rect window;
  m_platform.windows.GetWindowRect(m_gameWnd, window);
  const Point anchor = m_screen.GetAnchor();
  return {window.left + anchor.x + kAnchorToGameOrigin.x + game.x,
          window.top + anchor.y + kAnchorToGameOrigin.y + game.y};
}

std::string Board::GetStatusText() const {
  std::lock_guard lock(m_statusLock);
  return m_statusText;
}

void Board::SetStatusText(std::string text) {
  std::lock_guard lock(m_statusLock);
  m_statusText = std::move(text);
}
