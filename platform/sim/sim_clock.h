#pragma once

#include <cstdint>

// A millisecond counter that moves only when told to. Unsigned arithmetic wraps it at 2^32,
// as the system's tick count does. Beside it runs a wall clock that starts at a fixed moment
// and never wraps; setting the tick count does not move it.
class SimClock {
 public:
  // 2026-01-05 10:00:00 UTC, in seconds since 1970.
  static constexpr std::int64_t kWallClockStart = 1767607200;

  std::uint32_t Now() const { return m_now; }
  void Set(std::uint32_t now) { m_now = now; }
  void Advance(std::uint32_t milliseconds) {
    m_now += milliseconds;
    m_elapsed += milliseconds;
  }
  std::int64_t WallClockSeconds() const { return kWallClockStart + m_elapsed / 1000; }

 private:
  std::uint32_t m_now = 0;
  std::int64_t m_elapsed = 0;  // milliseconds advanced in all
};
