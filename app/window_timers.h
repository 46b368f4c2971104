#pragma once

#include <cstdint>

// The main window's timers, by id.
inline constexpr int kSupervisionTimer = 1000;   // every 200 ms while automatic play runs
inline constexpr int kPlayClockTimer = 2000;     // every second while automatic play runs
inline constexpr int kPlayHintReadTimer = 3000;  // reads the board after a Play Hint step
inline constexpr int kHintDisplayTimer = 4001;   // ends a hint display
inline constexpr int kMonitoringTimer = 4002;    // every 1500 ms from start to end
inline constexpr int kGameToFrontTimer = 5023;   // every 5000 ms from start to end

// Periodic timers keyed by id, each calling back on the window's own thread until it is
// killed. Setting a running id restarts it with the new period; killing one that does not run
// does nothing.
class WindowTimers {
 public:
  virtual ~WindowTimers() = default;
  virtual void SetTimer(int id, std::uint32_t milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
};
