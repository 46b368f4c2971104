#pragma once

#include <cstdint>

#include "platform/platform.h"

class Board;

// Watches automatic play from the user-interface side, a few times a second, and says when it
// must stop by itself: a game ended and play-again is off, the game window is gone, hidden or
// minimised, or the user has held the primary button down within a small circle for three
// seconds. The pointer reference is kept across starts and stops.
class PlaySupervisor {
 public:
  explicit PlaySupervisor(const Platform& platform) : m_platform(platform) {}

  // One supervision tick; true when automatic play must stop now. Only looks when the worker
  // completed a pass since the last tick (passesDone > 0). Clears m_gameEnded when it stops.
  bool MustStop(Board& board, int passesDone);

 private:
  bool HeldStill();

  const Platform m_platform;
  Point m_referencePoint;
  std::uint32_t m_referenceTick = 0;
  bool m_referenceTickSet = false;
};
