#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "app/window_timers.h"
#include "platform/threads_and_time.h"

// Window timers without a window: the ticks are made by sleeping on the platform clock until
// the next timer is due. On the simulated desktop's virtual clock the sleeps take no time, so
// the main window's timing rules run in tests as they run in the program; tessaro-play runs
// them in real time on the real clock.
class TickScheduler : public WindowTimers {
 public:
  explicit TickScheduler(ThreadsAndTime& time) : m_time(time) {}

  void SetTimer(int id, std::uint32_t milliseconds) override;
  void KillTimer(int id) override;

  // The period of the running timer id; nothing when it does not run.
  std::optional<std::uint32_t> Period(int id) const;

  // Sleeps until the next timer is due, re-arms it one period later and returns its id; the
  // timer due first goes first, the lower id first among timers due at once. Nothing, without
  // sleeping, when no timer runs.
  std::optional<int> WaitForNextTick();

  // The longest Run, about 24 days: tick counts compare within half their range.
  static constexpr std::uint32_t kLongestRun = 0x7FFFFFFF;

  // Passes each tick to onTimer until done() holds after a tick (true) or duration milliseconds
  // have passed (false; a tick due at the very end still runs, and the clock then stands at
  // the end).
  bool Run(
      const std::function<void(int)>& onTimer, std::uint32_t duration,
      const std::function<bool()>& done = [] { return false; });

 private:
  struct Timer {
    std::uint32_t period = 0;
    std::uint32_t due = 0;  // tick count
  };

  // The running timer due first; m_timers must not be empty.
  std::map<int, Timer>::iterator NextDue();

  ThreadsAndTime& m_time;
  std::map<int, Timer> m_timers;
};
