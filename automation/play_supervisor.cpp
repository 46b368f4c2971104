#include "automation/play_supervisor.h"

#include <cmath>

#include "model/board.h"
#include "screen/game_screen.h"

namespace {

constexpr double kStillRadius = 15.0;
constexpr std::uint32_t kHeldStillTime = 3000;

}  // namespace

bool PlaySupervisor::MustStop(Board& board, int passesDone) {
  if (passesDone <= 0) return false;
  // A game that ended without play-again stops play; the window and pointer are still looked
  // at on the same tick, so that the pointer reference stays current.
  const bool gameEnded = board.m_gameEnded && !board.m_playAgain;
  const WindowHandle game = board.m_lastGameWnd;
  const WindowQueries& windows = m_platform.windows;
  const bool gameShown =
      windows.IsWindow(game) && windows.IsWindowVisible(game) && !windows.IsIconic(game);
  const bool heldStill = gameShown && HeldStill();
  if (!gameEnded && gameShown && !heldStill) return false;
  board.m_gameEnded = false;
  return true;
}

// Whether the primary button has been held within the circle around the reference point for
// long enough; a button that is up, or a pointer that left the circle, starts the time anew.
bool PlaySupervisor::HeldStill() {
  const std::uint32_t now = m_platform.time.GetTickCount();
  if (!m_referenceTickSet) {
    m_referenceTick = now;
    m_referenceTickSet = true;
  }
  if (!IsPrimaryButtonDown(m_platform.input)) {
    m_referenceTick = now;
    return false;
  }
  Point pointer;
  m_platform.input.GetCursorPos(pointer);
  const double distance =
      std::hypot(pointer.x - m_referencePoint.x, pointer.y - m_referencePoint.y);
  if (distance > kStillRadius) {
    m_referencePoint = pointer;
    m_referenceTick = now;
  }
  return now - m_referenceTick >= kHeldStillTime;
}
