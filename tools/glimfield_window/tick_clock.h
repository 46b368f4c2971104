#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/threads_and_time.h"

// The real time as a millisecond tick count, for the page's game: it advances by the time that
// passes between a window's paints and events, as in the browser.
class TickClock : public ThreadsAndTime {
 public:
  std::uint32_t GetTickCount() const override {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }

  void Sleep(std::uint32_t milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }

 private:
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
