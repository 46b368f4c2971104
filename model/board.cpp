#include "model/board.h"

#include <algorithm>
#include <cctype>

#include "model/board_geometry.h"
#include "model/game_not_found_text.h"
#include "res/string_table.h"

Board::Board(const Platform& platform)
    : m_screen(platform),
      m_gamesFormat(LoadResourceString(IDS_GAMES_FORMAT)),
      m_tokensFormat(LoadResourceString(IDS_TOKENS_FORMAT)),
      m_bestFormat(LoadResourceString(IDS_BEST_FORMAT)),
      m_platform(platform),
      m_statusText(GameNotFoundText(platform)) {
  m_viewPictures.Load();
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

bool Board::MouseIsFree() const { return !IsPrimaryButtonDown(m_platform.input); }

// Discovery keeps process-wide state; its calls are made under m_discoveryLock so that the
// worker and the user-interface thread never run them at the same time. Painting does not wait
// for them: m_lock is not held while a window is chosen or the anchor searched for.
bool Board::FindGame() {
  std::lock_guard lock(m_discoveryLock);
  if (m_gameWnd != kNoWindow && m_platform.windows.IsWindow(m_gameWnd)) return true;
  m_gameWnd = kNoWindow;
  if (m_screen.FindGameWindow()) {
    m_gameWnd = m_screen.m_hGameWnd;
    m_lastGameWnd = m_screen.m_hGameWnd;
  } else {
    // The game located before is gone with its window: forget where it was, as a failed
    // discovery step does, so that the next window is searched afresh instead of being
    // tested at the old anchor for ever.
    m_screen.ForgetAnchor();
  }
  if (m_gameWnd == kNoWindow) {
    SetStatusText(LastGameWindowExists() ? LoadResourceString(IDS_WAITING)
                                         : GameNotFoundText(m_platform));
    return false;
  }
  if (m_screen.GetAnchor() == Point{0, 0}) SetWaitingStatus();
  return true;
}

bool Board::ReadBoard() {
  std::lock_guard pass(m_passLock);
  Rect frame;
  {
    std::lock_guard discovery(m_discoveryLock);
    if (!m_screen.LocateGame()) {
      SetWaitingStatus();
      return false;
    }
    if (m_gameWnd == kNoWindow) return false;
    GetFrameRect(frame);
  }
  return ReadFrame(frame) && m_inGame;
}

Board::PassOutcome Board::RunPass(bool readFirst, bool mayAct) {
  std::lock_guard pass(m_passLock);
  m_mayAct = mayAct;
  const bool ok = PlanAndPlay(readFirst);
  return {ok, static_cast<std::uint32_t>(std::max(m_actionDelay.load(), 0))};
}

std::optional<Rect> Board::LocatedFrame() {
  // Asked for by the window's timers: a discovery step that runs (or is stuck) is not waited
  // for, the next tick asks again.
  const std::unique_lock discovery(m_discoveryLock, std::try_to_lock);
  if (!discovery.owns_lock()) return std::nullopt;
  if (m_gameWnd == kNoWindow || m_screen.GetAnchor() == Point{0, 0}) return std::nullopt;
  Rect frame;
  GetFrameRect(frame);
  return frame;
}

bool Board::LastGameWindowExists() const { return m_platform.windows.IsWindow(m_lastGameWnd); }

// " Waiting", in lower case while the browser still owes its zoom reset.
void Board::SetWaitingStatus() {
  std::string text = LoadResourceString(IDS_WAITING);
  if (s_bZoomResetPending) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  SetStatusText(std::move(text));
}

Point Board::GameToScreen(Point game) const {
  Rect window;
  m_platform.windows.GetWindowRect(m_gameWnd, window);
  const Point click = m_screen.Projection().ClickPoint(game);
  return {window.left + click.x, window.top + click.y};
}

Rect Board::GameRectToScreen(const Rect& game) const {
  Rect window;
  m_platform.windows.GetWindowRect(m_gameWnd, window);
  const Rect shown = m_screen.Projection().ToWindow(game);
  return {window.left + shown.left, window.top + shown.top, window.left + shown.right,
          window.top + shown.bottom};
}

std::string Board::GetStatusText() const {
  std::lock_guard lock(m_statusLock);
  return m_statusText;
}

void Board::SetStatusText(std::string text) {
  std::lock_guard lock(m_statusLock);
  m_statusText = std::move(text);
}
