#pragma once

#include <cstdint>

#include "platform/threads_and_time.h"

// The system's millisecond clock on Linux: milliseconds of the monotonic clock, which never
// jumps with the wall clock, cut to 32 bits so that they wrap at 2^32.
class X11Clock : public ThreadsAndTime {
 public:
  std::uint32_t GetTickCount() const override;
  void Sleep(std::uint32_t milliseconds) override;
};
