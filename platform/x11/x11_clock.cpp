#include "platform/x11/x11_clock.h"

#include <chrono>
#include <thread>

std::uint32_t X11Clock::GetTickCount() const {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart);
  return static_cast<std::uint32_t>(milliseconds.count());
}

void X11Clock::Sleep(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
