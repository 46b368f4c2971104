#pragma once

#include <cstdint>

// A millisecond counter that moves only when told to. Unsigned arithmetic wraps it at 2^32,
// as the system's tick count does.
class SimClock {
 public:
  std::uint32_t Now() const { return m_now; }
  void Set(std::uint32_t now) { m_now = now; }
  void Advance(std::uint32_t milliseconds) { m_now += milliseconds; }

 private:
  std::uint32_t m_now = 0;
};
