#include "tools/tessaro_play/game_finder.h"

#include <mutex>
#include <ostream>
#include <utility>

#include "automation/game_to_front.h"
#include "screen/game_screen.h"

const char* const kBringingForwardNote = "bringing the game window to the front for its zoom reset";

namespace {

// As automatic play brings the game forward again while it plays.
constexpr std::uint32_t kBringAgainAfter = 5000;

}  // namespace

GameFinder::GameFinder(CGlimfieldBoard& board, const Platform& platform, std::ostream& notes,
                       std::function<bool()> stopRequested, LookPace pace)
    : m_board(board),
      m_platform(platform),
      m_notes(notes),
      m_stopRequested(std::move(stopRequested)),
      m_pace(pace) {}

bool GameFinder::LookUntilPlayFieldRead() {
  return LookUntil([this] { return m_board.RunPass(true, false).ok && m_board.m_inGame; });
}

bool GameFinder::LookUntilLocated() {
  return LookUntil([this] {
    return (m_board.FindGame() && m_board.ReadBoard()) ||
           m_board.m_screen.GetAnchor() != Point{0, 0};
  });
}

bool GameFinder::LookUntil(const std::function<bool()>& found) {
  m_board.m_mayAct = false;
  ThreadsAndTime& time = m_platform.time;
  const std::uint32_t start = time.GetTickCount();
  while (!m_stopRequested() && time.GetTickCount() - start < m_pace.limit) {
    if (found()) return true;
    BringForwardForZoomReset();
    time.Sleep(m_pace.interval);
  }
  return false;
}

// The discovery step just taken chose the window and marked its zoom reset as pending.
void GameFinder::BringForwardForZoomReset() {
  WindowHandle game = kNoWindow;
  {
    std::lock_guard lock(m_board.m_lock);
    game = m_board.m_screen.m_hGameWnd;
  }
  if (!s_bZoomResetPending || game == kNoWindow) return;
  // Only a browser gets the keys; any other window is searched where it is.
  if (!IsRecognisedBrowser(m_platform.windows, game)) return;
  if (m_platform.windows.GetForegroundWindow() == game) return;
  const std::uint32_t now = m_platform.time.GetTickCount();
  if (m_lastBroughtTick && now - *m_lastBroughtTick < kBringAgainAfter) return;
  m_lastBroughtTick = now;
  m_notes << kBringingForwardNote << std::endl;
  BringGameToFront(m_platform.windows, game);
}
