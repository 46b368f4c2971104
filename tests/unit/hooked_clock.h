#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sim/sim_desktop.h"
#include "platform/threads_and_time.h"

// The simulated desktop's virtual clock, with a hook that sees every pause before it is made:
// Sleep and WaitForSingleObject alike are reported as "pause <milliseconds>". A test uses it to
// act at a chosen point of the worker's timing, for example to request a stop just as the
// worker begins to wait out its action delay.
class HookedClock : public ThreadsAndTime {
 public:
  explicit HookedClock(SimDesktop& desktop) : m_desktop(desktop) {}

  std::uint32_t GetTickCount() const override { return m_desktop.GetTickCount(); }
  void Sleep(std::uint32_t milliseconds) override {
    Report(milliseconds);
    m_desktop.Sleep(milliseconds);
  }
  WaitResult WaitForSingleObject(AutoResetEvent& event, std::uint32_t milliseconds) override {
    Report(milliseconds);
    return m_desktop.WaitForSingleObject(event, milliseconds);
  }

  std::function<void(const std::string&)> m_onPause;

 private:
  void Report(std::uint32_t milliseconds) {
    if (m_onPause) m_onPause("pause " + std::to_string(milliseconds));
  }

  SimDesktop& m_desktop;
};
