#pragma once

#include <cstdint>

#include "platform/threads_and_time.h"

// The system's millisecond tick count and sleeping. Timed waits use the interface's own.
class Win32Clock : public ThreadsAndTime {
 public:
  std::uint32_t GetTickCount() const override;
  void Sleep(std::uint32_t milliseconds) override;
};
