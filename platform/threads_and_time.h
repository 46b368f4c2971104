#pragma once

#include <cstdint>
#include <mutex>

// The lock that guards a board's grid, move lists and painting. It is recursive because the
// thread that reads a frame empties the move lists while it already holds it.
using CriticalSection = std::recursive_mutex;

// The system's millisecond clock. Tick counts wrap at 2^32 and are compared as unsigned
// 32-bit differences.
class ThreadsAndTime {
 public:
  virtual ~ThreadsAndTime() = default;

  virtual std::uint32_t GetTickCount() const = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
};
